/*
 * Describes four pages as plain data: how to construct each, its control ids, and the rectangle
 * expected for each control. Small helpers turn a position into a rectangle with the size shared
 * by that sort of control, and AddRows appends the result labels to the places already listed.
 * Each description is built on the first call of its accessor and then shared, so tests and
 * harnesses can hold references to it.
 */
#include "tests/unit/pages/page_kinds.h"

#include "pages/qlc_dantuo.h"
#include "pages/qlc_fushi.h"
#include "pages/ssq_dantuo.h"
#include "pages/ssq_fushi.h"
#include "res/resource.h"

namespace kv::pages::tests {

namespace {

// Gives every page the same function signature, so PageKind can store a plain function pointer.
// The page type needs a default constructor and must derive from CDialog, through which it is
// later deleted.
template <class Page>
std::unique_ptr<CDialog> Make() {
    return std::make_unique<Page>();
}

// Turns position and size into edges, with right and bottom exclusive: the 45 x 20 list at 178, 34
// becomes {178, 34, 223, 54}.
RECT At(int x, int y, int cx, int cy) {
    return RECT{x, y, x + cx, y + cy};
}

ExpectedPlace List(int id, int x, int y) {
    return {id, At(x, y, 45, 20)};
}
// Only x varies, since the button has the same height on the page and the same size in all four
// descriptions.
ExpectedPlace Button(int id, int x) {
    return {id, At(x, 64, 146, 29)};
}
ExpectedPlace Summary(int id, int x, int width) {
    return {id, At(x, 72, width, 15)};
}
ExpectedPlace Total(int id) {
    return {id, At(565, 397, 120, 15)};
}

// Each result row's three labels stand at x 273, 407 and 600 on the row's y.
void AddRows(std::vector<ExpectedPlace>& places, const std::vector<std::array<int, 3>>& rows,
             const std::vector<int>& tops) {
    // tops needs one entry for each row, as both are read with the same index. For SsqFuShi the
    // second row has y 192, so label 1021 is expected at {273, 192, 393, 207}.
    for (size_t i = 0; i < rows.size(); ++i) {
        places.push_back({rows[i][0], At(273, tops[i], 120, 15)});
        places.push_back({rows[i][1], At(407, tops[i], 120, 15)});
        places.push_back({rows[i][2], At(600, tops[i], 120, 15)});
    }
}

PageKind MakeSsqFuShi() {
    // Ids have meaning only within one page: 1017 is the summary line here but a drop-down list on
    // the other three.
    PageKind k{
        .name = "SsqFuShi",
        .make = Make<CSsqFuShi>,
        .templateId = IDD_SSQ_FUSHI,
        .buttonId = 1012,
        .lists = {1009, 1008, 1010, 1011},
        .summaryId = 1017,
        .rows = {{1018, 1019, 1020},
                 {1021, 1022, 1023},
                 {1024, 1025, 1026},
                 {1027, 1028, 1029},
                 {1030, 1031, 1032},
                 {1033, 1034, 1035}},
        .totalId = 1036,
        .places = {List(1009, 178, 34), List(1008, 333, 34), List(1010, 523, 32),
                   List(1011, 678, 32), Button(1012, 310), Summary(1017, 128, 180), Total(1036)},
    };
    // Runs after the initialiser because it reads k.rows. The tops are written out since the
    // levels are unevenly spaced: 43 pixels from the fourth to the fifth, 55 from there to the
    // sixth.
    AddRows(k.places, k.rows, {162, 192, 218, 252, 295, 350});
    return k;
}

PageKind MakeSsqDanTuo() {
    // The first row's ids do not run in sequence, so rows are spelled out and not counted up from
    // a base.
    PageKind k{
        .name = "SsqDanTuo",
        .make = Make<CSsqDanTuo>,
        .templateId = IDD_SSQ_DANTUO,
        .buttonId = 1013,
        .lists = {1014, 1015, 1016, 1017, 1018, 1019},
        .summaryId = 1055,
        .rows = {{1056, 1054, 1037},
                 {1038, 1039, 1040},
                 {1041, 1042, 1043},
                 {1044, 1045, 1046},
                 {1047, 1048, 1049},
                 {1050, 1051, 1052}},
        .totalId = 1053,
        .places = {Button(1013, 570), List(1014, 178, 34), List(1015, 356, 34), List(1016, 548, 32),
                   List(1017, 726, 32), List(1018, 152, 68), List(1019, 297, 68),
                   Summary(1055, 420, 150), Total(1053)},
    };
    AddRows(k.places, k.rows, {162, 192, 218, 252, 295, 350});
    return k;
}

PageKind MakeQlcFuShi() {
    PageKind k{
        .name = "QlcFuShi",
        .make = Make<CQlcFuShi>,
        .templateId = IDD_QLC_FUSHI,
        .buttonId = 1013,
        .lists = {1015, 1016, 1017},
        .summaryId = 1075,
        .rows = {{1076, 1074, 1057},
                 {1058, 1059, 1060},
                 {1061, 1062, 1063},
                 {1064, 1065, 1066},
                 {1067, 1068, 1069},
                 {1070, 1071, 1072},
                 {1077, 1078, 1079}},
        .totalId = 1073,
        .places = {Button(1013, 310), List(1015, 123, 34), List(1016, 325, 34), List(1017, 535, 34),
                   Summary(1075, 128, 170), Total(1073)},
    };
    // Seven levels here, so seven tops, with a different spacing from the six-level pages.
    AddRows(k.places, k.rows, {162, 197, 230, 264, 297, 330, 360});
    return k;
}

PageKind MakeQlcDanTuo() {
    // The first four lists stand on the upper line and 1020 below them at y 68, level with the
    // button and summary.
    PageKind k{
        .name = "QlcDanTuo",
        .make = Make<CQlcDanTuo>,
        .templateId = IDD_QLC_DANTUO,
        .buttonId = 1013,
        .lists = {1016, 1017, 1018, 1019, 1020},
        .summaryId = 1098,
        .rows = {{1099, 1097, 1080},
                 {1081, 1082, 1083},
                 {1084, 1085, 1086},
                 {1087, 1088, 1089},
                 {1090, 1091, 1092},
                 {1093, 1094, 1095},
                 {1100, 1101, 1102}},
        .totalId = 1096,
        .places = {Button(1013, 480), List(1016, 150, 34), List(1017, 305, 34), List(1018, 520, 32),
                   List(1019, 673, 32), List(1020, 150, 68), Summary(1098, 283, 170), Total(1096)},
    };
    AddRows(k.places, k.rows, {162, 197, 230, 264, 297, 330, 360});
    return k;
}

}  // namespace

const PageKind& SsqFuShiKind() {
    // Built on first use, so a caller in another file's static initialiser does not depend on
    // initialisation order. The object lasts for the process, which PageHarness needs because it
    // keeps a reference.
    static const PageKind kind = MakeSsqFuShi();
    return kind;
}
const PageKind& SsqDanTuoKind() {
    static const PageKind kind = MakeSsqDanTuo();
    return kind;
}
const PageKind& QlcFuShiKind() {
    static const PageKind kind = MakeQlcFuShi();
    return kind;
}
const PageKind& QlcDanTuoKind() {
    static const PageKind kind = MakeQlcDanTuo();
    return kind;
}

// The pointers refer to the shared descriptions and stay valid after the returned vector is gone.
std::vector<const PageKind*> AllKinds() {
    return {&SsqFuShiKind(), &SsqDanTuoKind(), &QlcFuShiKind(), &QlcDanTuoKind()};
}

}  // namespace kv::pages::tests
