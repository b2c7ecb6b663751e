// The window's words for what is wrong with a draw file: the Chinese of the command line's
// catalogue, which a test ties them to.
#include "draws/draw_problem.h"

namespace kv::draws {

// The values of a DrawProblem stand for {1}, {2} and so on by position, so a pattern's
// placeholders must agree in number and meaning with what the code raising that fault puts in. The
// result views a string literal, so it stays valid for the whole run.
std::string_view ChineseDrawFaultPattern(DrawFault fault) {
    switch (fault) {
        case DrawFault::CannotOpen:
            return "无法打开文件：{1}";
        case DrawFault::NotAFile:
            return "不是文件";
        case DrawFault::CannotRead:
            return "无法读取文件：{1}";
        case DrawFault::Empty:
            return "文件是空的";
        case DrawFault::TooLarge:
            return "文件大于 {1} MB，超过任何开奖历史";
        case DrawFault::Binary:
            return "二进制数据，不是开奖数据的文本文件";
        case DrawFault::Utf16:
            return "UTF-16 文本；请将文件另存为 UTF-8";
        case DrawFault::NotUtf8:
            return "不是 UTF-8 文本；请将文件另存为 UTF-8";
        case DrawFault::LineTooLong:
            return "一行超过 {1} 字节";
        // SplitCsv fills in its record limit less one, so {1} counts draws without the header.
        case DrawFault::TooManyRows:
            return "超过 {1} 期，超过任何开奖历史";
        case DrawFault::UnclosedQuote:
            return "带引号的字段没有结束";
        case DrawFault::NoIssueColumn:
            return "表头没有“期号”列";
        case DrawFault::NoGame:
            return "表头没有指明彩种：应为 红球1…红球6 和 蓝球（red1…red6、blue），或 "
                   "基本号1…基本号7 和 特别号（basic1…basic7、special）";
        case DrawFault::ColumnTwice:
            return "列 {1} 出现了两次";
        case DrawFault::BadJson:
            return "不是有效的 JSON：{1}";
        case DrawFault::JsonTooDeep:
            return "JSON 嵌套超过 {1} 层";
        case DrawFault::JsonShape:
            return "应为开奖列表，或其 \"result\" 为开奖列表的对象";
        case DrawFault::NoGoodRow:
            return "没有能读取的开奖";
        case DrawFault::IssueTwice:
            return "第 {1} 期出现了两次：第 {2} 行和第 {3} 行";
        // The row's count comes first: 9 fields under a header of 10 fill in 9, then 10.
        case DrawFault::FieldCount:
            return "有 {1} 个字段，而表头有 {2} 个";
        case DrawFault::BadIssue:
            return "期号 '{1}' 不是数字";
        case DrawFault::NotANumber:
            return "{1}：'{2}' 不是数字";
        // Takes the column, the figure, the lowest and the highest: 34 under 红球1 with a maximum of
        // 33 gives "红球1：34 不在 1 到 33 之间".
        case DrawFault::OutOfRange:
            return "{1}：{2} 不在 {3} 到 {4} 之间";
        case DrawFault::NumberTwice:
            return "{1}：{2} 出现了两次";
        case DrawFault::NumberCount:
            return "{1}：有 {2} 个号码，而开奖有 {3} 个";
        case DrawFault::SpecialAmongBasics:
            return "特别号 {1} 也是基本号";
        case DrawFault::BadPrize:
            return "{1}：'{2}' 不是以元计的奖金";
        case DrawFault::MissingField:
            return "缺少 {1}";
        case DrawFault::OtherGame:
            return "另一彩种的开奖：有 {1} 个号码，而本文件的开奖有 {2} 个";
    }
    // Reached by a value that matches no case. As the switch has no default, a compiler that warns
    // of unhandled enumerators can point out a fault added without its words.
    return "未知错误";
}

}  // namespace kv::draws
