// The handle table of JSON values over nlohmann-json (insertion-ordered objects).
#include "service/json.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace k3 {

namespace {

using json = nlohmann::ordered_json;

// Deeper documents are refused before parsing: writing them back out recurses once per level.
constexpr int 最大嵌套 = 256;

bool 嵌套过深(std::string_view 文本) {
    int 深度 = 0;
    bool 在文本中 = false;
    for (std::size_t i = 0; i < 文本.size(); ++i) {
        const char c = 文本[i];
        if (在文本中) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                在文本中 = false;
            }
        } else if (c == '"') {
            在文本中 = true;
        } else if (c == '{' || c == '[') {
            if (++深度 > 最大嵌套) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            --深度;
        }
    }
    return false;
}

int 类型码(const json& 值) {
    switch (值.type()) {
    case json::value_t::null:
        return 值类型::空值;
    case json::value_t::boolean:
        return 值类型::布尔;
    case json::value_t::string:
        return 值类型::文本;
    case json::value_t::number_integer: {
        const auto v = 值.get_ref<const json::number_integer_t&>();
        const bool 在32位内 = v >= std::numeric_limits<std::int32_t>::min() &&
                              v <= std::numeric_limits<std::int32_t>::max();
        return 在32位内 ? 值类型::整数32 : 值类型::整数64;
    }
    case json::value_t::number_unsigned: {
        const auto v = 值.get_ref<const json::number_unsigned_t&>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return 值类型::整数32;
        }
        if (v <= std::numeric_limits<std::uint32_t>::max()) {
            return 值类型::无符号32;
        }
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return 值类型::整数64;
        }
        return 值类型::无符号64;
    }
    case json::value_t::number_float:
        return 值类型::双精度;
    case json::value_t::object:
        return 值类型::对象;
    case json::value_t::array:
        return 值类型::数组;
    default:
        return 值类型::无值;
    }
}

json 到json(const JSON标量& 值) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return json(nullptr);
            } else {
                return json(v);
            }
        },
        值);
}

} // namespace

struct JSON设施::内部 {
    struct 条目 {
        std::unique_ptr<json> 拥有; // set for a value the caller owns
        json* 值;
        JSON句柄 根; // the owning entry of the tree this entry lives in
    };
    std::unordered_map<JSON句柄, 条目> 表;
    // Places already handed out, per tree, so that repeated lookups reuse their handle.
    std::unordered_map<JSON句柄, std::unordered_map<const json*, JSON句柄>> 视图;
    JSON句柄 下一个 = 1;

    JSON句柄 新句柄() {
        JSON句柄 h = 0;
        while (h == 0 || 表.count(h) != 0) {
            h = 下一个++;
        }
        return h;
    }

    json* 找(JSON句柄 h) {
        const auto it = 表.find(h);
        return it == 表.end() ? nullptr : it->second.值;
    }

    JSON句柄 登记(json 值) {
        const JSON句柄 h = 新句柄();
        auto 拥有 = std::make_unique<json>(std::move(值));
        json* p = 拥有.get();
        表.emplace(h, 条目{std::move(拥有), p, h});
        return h;
    }

    JSON句柄 视图句柄(JSON句柄 所在, json* 位置) {
        const JSON句柄 根 = 表.at(所在).根;
        auto& 已有 = 视图[根];
        if (const auto it = 已有.find(位置); it != 已有.end()) {
            return it->second;
        }
        const JSON句柄 h = 新句柄();
        表.emplace(h, 条目{nullptr, 位置, 根});
        已有.emplace(位置, h);
        return h;
    }

    // A change may move the values inside the tree, so every place handed out in it goes stale,
    // except the one being changed.
    void 作废视图(JSON句柄 所在) {
        const JSON句柄 根 = 表.at(所在).根;
        const auto it = 视图.find(根);
        if (it == 视图.end()) {
            return;
        }
        for (auto v = it->second.begin(); v != it->second.end();) {
            if (v->second == 所在) {
                ++v;
            } else {
                表.erase(v->second);
                v = it->second.erase(v);
            }
        }
    }

    json* 位置处(json* 值, std::int64_t 位置, std::string* 名) {
        if (值 == nullptr || 位置 < 0) {
            return nullptr;
        }
        if (值->is_object()) {
            auto& 成员 = 值->get_ref<json::object_t&>();
            if (static_cast<std::uint64_t>(位置) >= 成员.size()) {
                return nullptr;
            }
            auto& 项 = *(成员.begin() + 位置);
            if (名 != nullptr) {
                *名 = 项.first;
            }
            return &项.second;
        }
        if (值->is_array()) {
            auto& 元素 = 值->get_ref<json::array_t&>();
            if (static_cast<std::uint64_t>(位置) >= 元素.size()) {
                return nullptr;
            }
            if (名 != nullptr) {
                名->clear();
            }
            return &元素[static_cast<std::size_t>(位置)];
        }
        return nullptr;
    }

    json* 成员处(json* 值, std::string_view 名) {
        if (值 == nullptr || !值->is_object()) {
            return nullptr;
        }
        const auto it = 值->find(std::string(名));
        return it == 值->end() ? nullptr : &*it;
    }
};

JSON设施::JSON设施() : 内部_(std::make_unique<内部>()) {}

JSON设施::~JSON设施() = default;

void JSON设施::关闭() {
    内部_->表.clear();
    内部_->视图.clear();
    已关闭_ = true;
}

JSON句柄 JSON设施::新建值(int 种类) {
    if (已关闭_) {
        return 0;
    }
    if (种类 == 值类型::对象) {
        return 内部_->登记(json::object());
    }
    if (种类 == 值类型::数组) {
        return 内部_->登记(json::array());
    }
    return 0;
}

JSON句柄 JSON设施::解析(std::string_view 文本) {
    // nlohmann/json ends its input at a zero byte and would accept whatever stands before it.
    if (已关闭_ || 嵌套过深(文本) || 文本.find('\0') != std::string_view::npos) {
        return 0;
    }
    json 值 = json::parse(文本, nullptr, false);
    if (值.is_discarded()) {
        return 0;
    }
    return 内部_->登记(std::move(值));
}

std::string JSON设施::写出(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    if (p == nullptr) {
        return {};
    }
    return p->dump(-1, ' ', false, json::error_handler_t::replace);
}

void JSON设施::释放(JSON句柄 值) {
    auto& 表 = 内部_->表;
    const auto it = 表.find(值);
    if (it == 表.end()) {
        return;
    }
    const JSON句柄 根 = it->second.根;
    if (根 == 值) {
        if (const auto v = 内部_->视图.find(根); v != 内部_->视图.end()) {
            for (const auto& [位置, h] : v->second) {
                表.erase(h);
            }
            内部_->视图.erase(v);
        }
    } else if (const auto v = 内部_->视图.find(根); v != 内部_->视图.end()) {
        v->second.erase(it->second.值);
    }
    表.erase(值);
}

int JSON设施::类型(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    return p == nullptr ? 值类型::无值 : 类型码(*p);
}

std::int64_t JSON设施::成员数(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    if (p == nullptr || !(p->is_object() || p->is_array())) {
        return 0;
    }
    return static_cast<std::int64_t>(p->size());
}

JSON句柄 JSON设施::取成员(JSON句柄 对象, std::string_view 名, int& 类型) {
    json* p = 内部_->成员处(内部_->找(对象), 名);
    类型 = p == nullptr ? 值类型::无值 : 类型码(*p);
    return p == nullptr ? 0 : 内部_->视图句柄(对象, p);
}

JSON句柄 JSON设施::取元素(JSON句柄 数组, std::int64_t 位置, int& 类型) {
    json* 值 = 内部_->找(数组);
    json* p = 值 != nullptr && 值->is_array() ? 内部_->位置处(值, 位置, nullptr) : nullptr;
    类型 = p == nullptr ? 值类型::无值 : 类型码(*p);
    return p == nullptr ? 0 : 内部_->视图句柄(数组, p);
}

JSON句柄 JSON设施::取条目(JSON句柄 值, std::int64_t 位置, int& 类型, std::string& 名) {
    json* p = 内部_->位置处(内部_->找(值), 位置, &名);
    类型 = p == nullptr ? 值类型::无值 : 类型码(*p);
    return p == nullptr ? 0 : 内部_->视图句柄(值, p);
}

JSON句柄 JSON设施::复制成员(JSON句柄 对象, std::string_view 名, int& 类型) {
    json* p = 内部_->成员处(内部_->找(对象), 名);
    类型 = p == nullptr ? 值类型::无值 : 类型码(*p);
    return p == nullptr ? 0 : 内部_->登记(*p);
}

JSON句柄 JSON设施::复制元素(JSON句柄 数组, std::int64_t 位置, int& 类型) {
    json* 值 = 内部_->找(数组);
    json* p = 值 != nullptr && 值->is_array() ? 内部_->位置处(值, 位置, nullptr) : nullptr;
    类型 = p == nullptr ? 值类型::无值 : 类型码(*p);
    return p == nullptr ? 0 : 内部_->登记(*p);
}

JSON句柄 JSON设施::复制条目(JSON句柄 值, std::int64_t 位置, int& 类型, std::string& 名) {
    json* p = 内部_->位置处(内部_->找(值), 位置, &名);
    类型 = p == nullptr ? 值类型::无值 : 类型码(*p);
    return p == nullptr ? 0 : 内部_->登记(*p);
}

bool JSON设施::置成员值(JSON句柄 对象, std::string_view 名, const JSON标量& 值) {
    json* p = 内部_->找(对象);
    if (p == nullptr || !p->is_object()) {
        return false;
    }
    内部_->作废视图(对象);
    (*p)[std::string(名)] = 到json(值);
    return true;
}

bool JSON设施::置成员副本(JSON句柄 对象, std::string_view 名, JSON句柄 值) {
    json* p = 内部_->找(对象);
    const json* 源 = 内部_->找(值);
    if (p == nullptr || !p->is_object() || 源 == nullptr) {
        return false;
    }
    json 副本 = *源; // the source may live in the same tree
    内部_->作废视图(对象);
    (*p)[std::string(名)] = std::move(副本);
    return true;
}

bool JSON设施::加入值(JSON句柄 数组, const JSON标量& 值) {
    json* p = 内部_->找(数组);
    if (p == nullptr || !p->is_array()) {
        return false;
    }
    内部_->作废视图(数组);
    p->push_back(到json(值));
    return true;
}

bool JSON设施::加入副本(JSON句柄 数组, JSON句柄 值) {
    json* p = 内部_->找(数组);
    const json* 源 = 内部_->找(值);
    if (p == nullptr || !p->is_array() || 源 == nullptr) {
        return false;
    }
    json 副本 = *源;
    内部_->作废视图(数组);
    p->push_back(std::move(副本));
    return true;
}

bool JSON设施::读布尔(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    return p != nullptr && p->is_boolean() && p->get<bool>();
}

std::string JSON设施::读文本(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    if (p == nullptr || p->is_null()) {
        return {};
    }
    if (p->is_string()) {
        return p->get_ref<const std::string&>();
    }
    return p->dump(-1, ' ', false, json::error_handler_t::replace);
}

std::int64_t JSON设施::读整数(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    if (p == nullptr) {
        return 0;
    }
    if (p->is_number_unsigned()) {
        return static_cast<std::int64_t>(p->get<std::uint64_t>());
    }
    if (p->is_number_integer()) {
        return p->get<std::int64_t>();
    }
    if (p->is_number_float()) {
        const double d = p->get<double>();
        // Out-of-range conversion would be undefined.
        if (d >= -9.2e18 && d <= 9.2e18) {
            return static_cast<std::int64_t>(d);
        }
    }
    return 0;
}

std::uint64_t JSON设施::读无符号(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    if (p != nullptr && p->is_number_unsigned()) {
        return p->get<std::uint64_t>();
    }
    return static_cast<std::uint64_t>(读整数(值));
}

double JSON设施::读双精度(JSON句柄 值) const {
    const json* p = 内部_->找(值);
    return p != nullptr && p->is_number() ? p->get<double>() : 0.0;
}

} // namespace k3
