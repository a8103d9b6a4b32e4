@echo off
rem Starts the program. When the settings (k3-service.conf, or K3_INIT_URL) point at this machine,
rem the bundled draw service is started first, in a minimized window of its own titled
rem k3-draw-service (close it to stop the service). When something already listens on that port,
rem the new service cannot take it and ends at once, leaving the one that answers there.
setlocal EnableExtensions EnableDelayedExpansion
cd /d "%~dp0"

set "init_url=%K3_INIT_URL%"
if not defined init_url call :setting init_url init_url
set "fallback_url=%K3_INIT_FALLBACK_URL%"
if not defined fallback_url call :setting init_fallback_url fallback_url

call :loopback_port "%init_url%" primary
if not defined primary goto program
call :loopback_port "%fallback_url%" fallback
if not defined fallback set fallback=0
echo Starting the bundled draw service on 127.0.0.1:%primary% (a draw every 30 s).
start "k3-draw-service" /min k3-draw-service.exe --port %primary% --fallback-port %fallback% --control-port 0 --interval 30
rem A moment to start listening; the program retries its first call besides.
ping -n 2 127.0.0.1 >nul

:program
rem The program is the largest executable here: its Chinese name would not survive the code page
rem a batch file is read in.
set size=0
set "program="
for %%p in (*.exe) do (
    if %%~zp GTR !size! (
        set size=%%~zp
        set "program=%%~fp"
    )
)
start "" "!program!" %*
exit /b 0

rem setting KEY VAR: VAR := the value of KEY in k3-service.conf
:setting
for /f "usebackq eol=# tokens=1,* delims== " %%a in ("k3-service.conf") do (
    if /i "%%a"=="%~1" set "%~2=%%b"
)
exit /b 0

rem loopback_port URL VAR: VAR := the port of an http address on this machine, else undefined
:loopback_port
set "%~2="
set "rest=%~1"
if /i not "%rest:~0,7%"=="http://" exit /b 0
set "rest=%rest:~7%"
set "hostport="
for /f "tokens=1 delims=/" %%h in ("%rest%") do set "hostport=%%h"
set "host="
set "port=80"
for /f "tokens=1,2 delims=:" %%h in ("%hostport%") do (
    set "host=%%h"
    if not "%%i"=="" set "port=%%i"
)
if /i "%host%"=="127.0.0.1" set "%~2=%port%"
if /i "%host%"=="localhost" set "%~2=%port%"
exit /b 0
