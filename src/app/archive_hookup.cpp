// Storing the draws the refresh cycle takes in, the one request for the service's longer past,
// and the reads the windows ask for.
#include "app/archive_hookup.h"

#include <algorithm>
#include <filesystem>

#include "app/context.h"
#include "platform/ini_file.h"
#include "platform/path_text.h"
#include "records/draw_check.h"
#include "records/draw_table.h"
#include "text/numbers.h"

namespace k3 {

namespace {

// What opening the file found, and the setting read beside it.
struct 开启结果 {
    std::string 消息;
    int 补取期数 = 0;
};

} // namespace

std::string 档案路径(const std::string& 配置路径) {
    return 路径文本(文本路径(配置路径).parent_path() / 文本路径("开奖档案.db"));
}

std::unique_ptr<类_档案接入> 接上档案(类_服务线程& 服务, 类_刷新周期& 刷新周期, 类_消息框& 消息框,
                                      类_时钟& 时钟) {
    const std::string 配置路径 = 当前目录配置路径();
    return std::make_unique<类_档案接入>(
        档案设置{档案路径(配置路径), 配置路径, 本版版本信息().软件名称}, 服务, 刷新周期, 消息框,
        时钟, std::make_unique<类_INI文件>());
}

类_档案接入::类_档案接入(档案设置 设置, 类_服务线程& 服务, 类_刷新周期& 刷新周期, 类_消息框& 消息框,
                         类_时钟& 时钟, std::unique_ptr<类_配置文件> 配置文件)
    : 设置_(std::move(设置)), 服务_(服务), 消息框_(消息框), 时钟_(时钟),
      配置文件_(std::move(配置文件)), 线程_(std::make_unique<类_档案线程>()) {
    刷新周期.置取得处理([this](const std::vector<开奖记录>& 开奖) { 存入(开奖); });
}

void 类_档案接入::确保打开() {
    if (已打开_) {
        return;
    }
    已打开_ = true;
    线程_->执行(
        &守_,
        [设置 = 设置_, 现在 = 时钟_.当前UTC秒(), &配置 = *配置文件_](类_开奖档案& 档案) {
            开启结果 结果;
            const auto 打开 = 档案.打开(设置.档案路径, 现在);
            结果.消息 = 打开.消息;
            if (打开.可用) {
                const std::string 值 = 配置.读文本(设置.配置路径, 设置.配置节, "档案补取期数",
                                                   std::to_string(默认补取期数));
                结果.补取期数 = std::max(0, 到整数(值));
            }
            return 结果;
        },
        [this](开启结果 结果) {
            提示(结果.消息);
            补取期数_ = 结果.补取期数;
            if (已收到首表_) {
                补取();
            }
        });
}

void 类_档案接入::存入(std::vector<开奖记录> 开奖, 类_档案线程::结束时 到结束) {
    确保打开();
    线程_->执行(
        &守_,
        [开奖 = std::move(开奖), 现在 = 时钟_.当前UTC秒()](类_开奖档案& 档案) {
            std::string 消息;
            档案.存入(开奖, 现在, 消息);
            return 消息;
        },
        [this](std::string 消息) { 提示(消息); }, 到结束);
    if (!已收到首表_) {
        // The first draws are the start-up table: the longer past is asked for behind it, once
        // the file has opened and the setting is known.
        已收到首表_ = true;
        if (补取期数_) {
            补取();
        }
    }
}

void 类_档案接入::补取() {
    if (已补取_) {
        return;
    }
    已补取_ = true;
    const int 数目 = *补取期数_;
    if (数目 <= 0) {
        return;
    }
    服务_.执行(
        &守_,
        [数目](类_开奖数据源& 数据源) {
            开奖表 表;
            数据源.限时(true);
            const bool 成功 = 数据源.查询开奖(数目, 表);
            数据源.限时(false);
            // Not shown: the program goes on as before, and the next start asks again.
            return 成功 ? 开奖表到有效历史(表,
                                           static_cast<int>(std::min<std::size_t>(表.size(), 数目)))
                        : 开奖历史{};
        },
        [this](开奖历史 历史) {
            // In parts that the end of the program may drop: these draws are still on the
            // service, and closing the window ends the program at once.
            constexpr std::size_t 每份 = 200;
            for (std::size_t 起 = 0; 起 < 历史.size(); 起 += 每份) {
                const auto 止 =
                    历史.begin() + static_cast<std::ptrdiff_t>(std::min(起 + 每份, 历史.size()));
                存入({历史.begin() + static_cast<std::ptrdiff_t>(起), 止},
                     类_档案线程::结束时::放弃);
            }
        });
}

void 类_档案接入::按时间读取(QObject* 接收者, std::string 起, std::string 止, 读取完成 完成) {
    确保打开();
    线程_->执行(
        接收者,
        [起 = std::move(起), 止 = std::move(止)](类_开奖档案& 档案) {
            return 档案.按时间读取(起, 止);
        },
        std::move(完成), 类_档案线程::结束时::放弃);
}

void 类_档案接入::读取最新(QObject* 接收者, std::int64_t 数目, 读取完成 完成) {
    确保打开();
    线程_->执行(
        接收者, [数目](类_开奖档案& 档案) { return 档案.读取最新(数目); }, std::move(完成),
        类_档案线程::结束时::放弃);
}

void 类_档案接入::等存完(QObject* 接收者, std::function<void()> 完成) {
    线程_->执行(
        接收者, [](类_开奖档案&) { return 0; }, [完成 = std::move(完成)](int) { 完成(); });
}

void 类_档案接入::提示(const std::string& 消息) {
    // One message a run: a file that goes bad again is not worth a second box.
    if (消息.empty() || 已提示_) {
        return;
    }
    已提示_ = true;
    // The program goes on meanwhile: nothing waits for the user to read it.
    消息框_.告知(消息, 消息图标::错误);
}

} // namespace k3
