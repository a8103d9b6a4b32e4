// The edition this program is built for: the Anhui 快3 full edition.
#include "records/records.h"

namespace k3 {

版本信息 本版版本信息() {
    版本信息 信息;
    信息.软件编号 = "2001";
    信息.版本号 = "1.41";
    信息.软件名称 = "宸衡安徽快3全能版";
    信息.程序名称 = "宸衡安徽快3计划全能版";
    信息.玩法列表 = "和值大小 和值单双 独胆定1码 独胆定2码 个位定2码\r\n"
                    "个位定3码 个位定4码 十位定2码 十位定3码 十位定4码\r\n"
                    "百位定2码 百位定3码 百位定4码 三不同号通选 二不同号\r\n"
                    "二同号复选";
    // Two lines end with a space before their line break; the loader relies on skipping the
    // empty words they make, so they stay as they are.
    信息.默认计划 = "<红马计划>\r\n[3]\r\n和值大小\r\n和值单双\r\n独胆定1码\r\n独胆定2码\r\n"
                    "个位定2码 \r\n个位定3码\r\n个位定4码\r\n十位定2码\r\n十位定3码\r\n"
                    "十位定4码 \r\n百位定2码\r\n百位定3码\r\n百位定4码\r\n三不同号通选\r\n"
                    "二不同号\r\n二同号复选";
    信息.计划员列表 = "红马计划 超神计划 蓝爵计划 神龙计划 必中计划 发财计划 财神计划 九天计划";
    return 信息;
}

} // namespace k3
