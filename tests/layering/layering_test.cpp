// The layering of the sources: every quoted include under src/ and tools/ names a folder that the
// including folder may use, and Qt is included only where it may be, as the table of layers in
// docs/architecture.md says. The table is read here, so that it stays the one statement of them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct 层 {
    std::set<std::string> 可用;
    bool 可用Qt = false;
};

std::vector<std::string> 分格(const std::string& 行) {
    std::vector<std::string> 格;
    std::stringstream 流(行);
    std::string 项;
    std::getline(流, 项, '|'); // before the first bar
    while (std::getline(流, 项, '|')) {
        格.push_back(项);
    }
    return 格;
}

// The folders named in backticks in `格`: "`src/app/`" and "`text/`" both give their last part.
std::vector<std::string> 所列目录(const std::string& 格) {
    std::vector<std::string> 目录;
    for (std::size_t 起 = 格.find('`'); 起 != std::string::npos; 起 = 格.find('`', 起 + 1)) {
        const std::size_t 止 = 格.find('`', 起 + 1);
        if (止 == std::string::npos) {
            break;
        }
        std::string 名 = 格.substr(起 + 1, 止 - 起 - 1);
        起 = 止;
        if (名.empty() || 名.back() != '/') {
            continue;
        }
        名.pop_back();
        if (名.rfind("src/", 0) == 0) {
            名 = 名.substr(4);
        }
        if (!名.empty() && 名 != "src" && 名.find('/') == std::string::npos) {
            目录.push_back(名);
        }
    }
    return 目录;
}

// The table's folders, top row first, each with the folders it may include; a cell that says
// "everything below" allows the folders of the rows under it, "every layer" all of them; one that
// names Qt, other than as "no Qt", allows Qt's headers.
std::map<std::string, 层> 读层表(const fs::path& 文档, std::string& 错误) {
    std::ifstream 流(文档);
    std::string 行;
    bool 在表中 = false;
    std::vector<std::pair<std::string, std::string>> 行表; // folder, its "may use" cell
    while (std::getline(流, 行)) {
        if (行.rfind("## ", 0) == 0) {
            在表中 = 行.find("may use") != std::string::npos;
            continue;
        }
        if (!在表中 || 行.rfind("| `", 0) != 0) {
            continue;
        }
        const auto 格 = 分格(行);
        const auto 名 = 所列目录(格.empty() ? "" : 格[0]);
        if (格.size() < 3 || 名.size() != 1) {
            错误 = "a row of the table of layers names no one folder: " + 行;
            return {};
        }
        行表.emplace_back(名[0], 格[2]);
    }
    std::map<std::string, 层> 表;
    for (std::size_t i = 0; i < 行表.size(); ++i) {
        const std::string& 格 = 行表[i].second;
        层 项;
        for (const std::string& 名 : 所列目录(格)) {
            项.可用.insert(名);
        }
        const bool 其下 = 格.find("everything below") != std::string::npos;
        const bool 全部 = 格.find("every layer") != std::string::npos;
        for (std::size_t j = 全部 ? 0 : i + 1; (其下 || 全部) && j < 行表.size(); ++j) {
            if (j != i) {
                项.可用.insert(行表[j].first);
            }
        }
        项.可用Qt = 格.find("Qt") != std::string::npos && 格.find("no Qt") == std::string::npos;
        表[行表[i].first] = std::move(项);
    }
    if (表.empty()) {
        错误 = "no table of layers (a section whose title says \"may use\") in " + 文档.string();
    }
    return 表;
}

std::string 列出(const std::set<std::string>& 名表) {
    std::string 文本;
    for (const std::string& 名 : 名表) {
        文本 += (文本.empty() ? "" : ", ") + 名 + "/";
    }
    return 文本.empty() ? "nothing else" : 文本;
}

// Every include under `根`/`顶层` that the table does not allow, one line each.
void 检查目录(const fs::path& 根, const std::string& 顶层, const std::map<std::string, 层>& 表,
              std::vector<std::string>& 违例) {
    for (const auto& 项 : fs::recursive_directory_iterator(根 / 顶层)) {
        const std::string 扩展 = 项.path().extension().string();
        if (!项.is_regular_file() || (扩展 != ".h" && 扩展 != ".cpp" && 扩展 != ".inc")) {
            continue;
        }
        const fs::path 相对 = fs::relative(项.path(), 根);
        // src/<folder>/..., or tools/... as a folder of its own.
        auto 段 = 相对.begin();
        std::string 目录 = (顶层 == "src") ? (++段)->string() : 顶层;
        const auto 层项 = 表.find(目录);
        if (层项 == 表.end()) {
            违例.push_back(相对.string() + ": its folder " + 目录 +
                           "/ has no row in the table of layers");
            continue;
        }
        std::ifstream 流(项.path());
        std::string 行;
        for (int 行号 = 1; std::getline(流, 行); ++行号) {
            if (行.rfind("#include ", 0) != 0) {
                continue;
            }
            const std::string 目标 = 行.substr(9);
            const std::string 位置 = 相对.string() + ":" + std::to_string(行号) + " ";
            if (目标.rfind("<Q", 0) == 0 && !层项->second.可用Qt) {
                违例.push_back(位置 + "includes Qt " + 目标 + ": " + 目录 + "/ may not use Qt");
                continue;
            }
            if (目标.empty() || 目标[0] != '"') {
                continue;
            }
            const std::string 所含 = 目标.substr(1, 目标.find_first_of("/\"", 1) - 1);
            if (所含 == "tests") {
                违例.push_back(位置 + "includes " + 目标 + ": only tests use tests/");
                continue;
            }
            if (所含 == 目录 || !表.contains(所含) || 层项->second.可用.contains(所含)) {
                continue;
            }
            违例.push_back(位置 + "includes " + 目标 + ": " + 目录 + "/ may use " +
                           列出(层项->second.可用));
        }
    }
}

} // namespace

TEST(分层, EveryIncludeNamesAFolderTheTableOfLayersAllows) {
    const fs::path 根 = K3_SOURCE_DIR;
    std::string 错误;
    const auto 表 = 读层表(根 / "docs/architecture.md", 错误);
    ASSERT_TRUE(错误.empty()) << 错误;
    ASSERT_TRUE(表.contains("app") && 表.contains("text")) << "the table of layers was misread";

    std::vector<std::string> 违例;
    检查目录(根, "src", 表, 违例);
    检查目录(根, "tools", 表, 违例);
    std::string 文本;
    for (const std::string& 条 : 违例) {
        文本 += 条 + "\n";
    }
    EXPECT_TRUE(违例.empty()) << 违例.size() << " includes break the layering:\n" << 文本;
}
