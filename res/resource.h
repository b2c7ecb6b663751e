// Numbers of the program's resources and of the controls in its dialog
// templates. Kinds have their own number spaces: cursor 146 and a bitmap 146
// would not clash, and control ids repeat from one template to the next.
#pragma once

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_KELVORA_DIALOG = 102;
constexpr int IDD_TICKET_CHECK = 103;
// One number for each calculator page, in the same order as the tab buttons 1000 to 1003.
constexpr int IDD_SSQ_FUSHI = 133;
constexpr int IDD_SSQ_DANTUO = 134;
constexpr int IDD_QLC_FUSHI = 135;
constexpr int IDD_QLC_DANTUO = 136;

// Strings.
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDS_TICKET_CHECK = 104;  // the system-menu item of the ticket window

// Strings that name controls for assistive technology where the label the
// user sees is part of a picture.
constexpr int IDS_NAME_SSQ_FUSHI = 201;  // a tab and its page
constexpr int IDS_NAME_SSQ_DANTUO = 202;
constexpr int IDS_NAME_QLC_FUSHI = 203;
constexpr int IDS_NAME_QLC_DANTUO = 204;
constexpr int IDS_NAME_LOGO = 205;
constexpr int IDS_NAME_CALCULATE = 206;
constexpr int IDS_NAME_SUMMARY = 207;
constexpr int IDS_NAME_TOTAL = 208;
constexpr int IDS_NAME_RED_BOUGHT = 210;
constexpr int IDS_NAME_RED_HIT = 211;
constexpr int IDS_NAME_BLUE_BOUGHT = 212;
constexpr int IDS_NAME_BLUE_HIT = 213;
constexpr int IDS_NAME_RED_BANKER_BOUGHT = 214;
constexpr int IDS_NAME_RED_BANKER_HIT = 215;
constexpr int IDS_NAME_RED_DRAG_BOUGHT = 216;
constexpr int IDS_NAME_RED_DRAG_HIT = 217;
constexpr int IDS_NAME_BOUGHT = 218;
constexpr int IDS_NAME_BASIC_HIT = 219;
constexpr int IDS_NAME_SPECIAL_HIT = 220;
constexpr int IDS_NAME_BANKER_BOUGHT = 221;
constexpr int IDS_NAME_BANKER_HIT = 222;
constexpr int IDS_NAME_DRAG_BOUGHT = 223;
constexpr int IDS_NAME_TICKET_GRID = 224;
constexpr int IDS_NAME_TICKET_BLUE_GRID = 225;
constexpr int IDS_NAME_DRAW_GRID = 226;
constexpr int IDS_NAME_DRAW_BLUE_GRID = 227;
// A result row, read as one line: the level, then the texts of its count,
// prize per ticket and money labels. Level n is IDS_NAME_ROW_1 + n - 1.
constexpr int IDS_NAME_ROW_1 = 231;

// Icon group.
constexpr int IDR_MAINFRAME = 128;

// Cursor group.
constexpr int IDC_HAND_CURSOR = 146;

// Bitmaps: the skinned frame.
constexpr int IDB_FRAME_LEFT = 129;
// The frame's four pieces hold 129 to 132; the dialog numbers go on from 133 without a clash,
// since the kinds are separate.
constexpr int IDB_FRAME_RIGHT = 130;
constexpr int IDB_CAPTION = 131;
constexpr int IDB_FRAME_BOTTOM = 132;
// The caption buttons are not one run: 140 and 141 are followed by 144 and 145.
constexpr int IDB_CAPTION_MIN = 140;
constexpr int IDB_CAPTION_CLOSE = 141;
constexpr int IDB_CAPTION_MAX = 144;
constexpr int IDB_CAPTION_RESTORE = 145;

// Bitmaps: the main window.
constexpr int IDB_HEADER = 137;
// The tab pictures run in the same order as the tab controls, 147 to 150 for 1000 to 1003.
constexpr int IDB_TAB_SSQ_FUSHI = 147;
constexpr int IDB_TAB_SSQ_DANTUO = 148;
constexpr int IDB_TAB_QLC_FUSHI = 149;
constexpr int IDB_TAB_QLC_DANTUO = 150;
constexpr int IDB_LOGO = 151;

// Bitmaps: the calculator pages.
constexpr int IDB_CALCULATE = 153;
// The backgrounds do not follow page order (139, 156, 155, 154), so use the names and never
// compute one number from another.
constexpr int IDB_SSQ_FUSHI_BK = 139;
constexpr int IDB_SSQ_DANTUO_BK = 156;
constexpr int IDB_QLC_FUSHI_BK = 155;
constexpr int IDB_QLC_DANTUO_BK = 154;

// The application manifest.
constexpr int IDR_MANIFEST = 1;

// Controls of the About box (IDD_ABOUTBOX); its OK button is IDOK.
constexpr int IDC_ABOUT_LINK = 1037;

// Controls of the main window (IDD_KELVORA_DIALOG).
constexpr int IDC_TAB_SSQ_FUSHI = 1000;
// These ids must stay unique within the main window's template; the pages have number spaces of
// their own.
constexpr int IDC_TAB_SSQ_DANTUO = 1001;
constexpr int IDC_TAB_QLC_FUSHI = 1002;
constexpr int IDC_TAB_QLC_DANTUO = 1003;
constexpr int IDC_SITE_LINK = 1004;
constexpr int IDC_LOGO = 1005;

// Controls of the SSQ compound page (IDD_SSQ_FUSHI).
constexpr int IDC_SSQFS_RED_BOUGHT = 1009;
// The hit list has the lower number although it stands second on the page, so numeric order is not
// screen order.
constexpr int IDC_SSQFS_RED_HIT = 1008;
constexpr int IDC_SSQFS_BLUE_BOUGHT = 1010;
constexpr int IDC_SSQFS_BLUE_HIT = 1011;
constexpr int IDC_SSQFS_CALCULATE = 1012;
// 1017 also names a list on each of the three other pages. An id means something only together
// with the dialog it is looked up in.
constexpr int IDC_SSQFS_SUMMARY = 1017;
// The result labels step by three for each level, as count, prize, money. The count of level n is
// 1018 + 3 * (n - 1), so level 6 gives 1033.
constexpr int IDC_SSQFS_L1_COUNT = 1018;
constexpr int IDC_SSQFS_L1_PRIZE = 1019;
constexpr int IDC_SSQFS_L1_MONEY = 1020;
constexpr int IDC_SSQFS_L2_COUNT = 1021;
constexpr int IDC_SSQFS_L2_PRIZE = 1022;
constexpr int IDC_SSQFS_L2_MONEY = 1023;
constexpr int IDC_SSQFS_L3_COUNT = 1024;
constexpr int IDC_SSQFS_L3_PRIZE = 1025;
constexpr int IDC_SSQFS_L3_MONEY = 1026;
constexpr int IDC_SSQFS_L4_COUNT = 1027;
constexpr int IDC_SSQFS_L4_PRIZE = 1028;
constexpr int IDC_SSQFS_L4_MONEY = 1029;
constexpr int IDC_SSQFS_L5_COUNT = 1030;
constexpr int IDC_SSQFS_L5_PRIZE = 1031;
constexpr int IDC_SSQFS_L5_MONEY = 1032;
constexpr int IDC_SSQFS_L6_COUNT = 1033;
constexpr int IDC_SSQFS_L6_PRIZE = 1034;
constexpr int IDC_SSQFS_L6_MONEY = 1035;
// Follows directly after the money label of level 6.
constexpr int IDC_SSQFS_TOTAL = 1036;

// Controls of the SSQ banker-drag page (IDD_SSQ_DANTUO).
constexpr int IDC_SSQDT_CALCULATE = 1013;
// The six lists run from 1014 to 1019 in screen order.
constexpr int IDC_SSQDT_BANKER_BOUGHT = 1014;
constexpr int IDC_SSQDT_BANKER_HIT = 1015;
constexpr int IDC_SSQDT_DRAG_BOUGHT = 1016;
constexpr int IDC_SSQDT_DRAG_HIT = 1017;
constexpr int IDC_SSQDT_BLUE_BOUGHT = 1018;
constexpr int IDC_SSQDT_BLUE_HIT = 1019;
// The summary and the level 1 labels break the step of three: 1056, 1054 and 1037 are not in a
// row. Code that loops over levels has to treat level 1 apart or use a table.
constexpr int IDC_SSQDT_SUMMARY = 1055;
constexpr int IDC_SSQDT_L1_COUNT = 1056;
constexpr int IDC_SSQDT_L1_PRIZE = 1054;
// The same number as IDC_ABOUT_LINK, which lives in another dialog.
constexpr int IDC_SSQDT_L1_MONEY = 1037;
// From level 2 the step of three holds: the count is 1038 + 3 * (n - 2), so level 6 gives 1050.
constexpr int IDC_SSQDT_L2_COUNT = 1038;
constexpr int IDC_SSQDT_L2_PRIZE = 1039;
constexpr int IDC_SSQDT_L2_MONEY = 1040;
constexpr int IDC_SSQDT_L3_COUNT = 1041;
constexpr int IDC_SSQDT_L3_PRIZE = 1042;
constexpr int IDC_SSQDT_L3_MONEY = 1043;
constexpr int IDC_SSQDT_L4_COUNT = 1044;
constexpr int IDC_SSQDT_L4_PRIZE = 1045;
constexpr int IDC_SSQDT_L4_MONEY = 1046;
constexpr int IDC_SSQDT_L5_COUNT = 1047;
constexpr int IDC_SSQDT_L5_PRIZE = 1048;
constexpr int IDC_SSQDT_L5_MONEY = 1049;
constexpr int IDC_SSQDT_L6_COUNT = 1050;
constexpr int IDC_SSQDT_L6_PRIZE = 1051;
constexpr int IDC_SSQDT_L6_MONEY = 1052;
constexpr int IDC_SSQDT_TOTAL = 1053;

// Controls of the QLC compound page (IDD_QLC_FUSHI).
constexpr int IDC_QLCFS_CALCULATE = 1013;
// 1013 is the Calculate button on this page and on both banker-drag pages, but the SSQ compound
// page uses 1012.
constexpr int IDC_QLCFS_BOUGHT = 1015;
constexpr int IDC_QLCFS_BASIC_HIT = 1016;
constexpr int IDC_QLCFS_SPECIAL_HIT = 1017;
// Level 1 is irregular here too, with 1076, 1074 and 1057.
constexpr int IDC_QLCFS_SUMMARY = 1075;
constexpr int IDC_QLCFS_L1_COUNT = 1076;
constexpr int IDC_QLCFS_L1_PRIZE = 1074;
constexpr int IDC_QLCFS_L1_MONEY = 1057;
// Levels 2 to 6 follow 1058 + 3 * (n - 2) for the count; level 6 gives 1070.
constexpr int IDC_QLCFS_L2_COUNT = 1058;
constexpr int IDC_QLCFS_L2_PRIZE = 1059;
constexpr int IDC_QLCFS_L2_MONEY = 1060;
constexpr int IDC_QLCFS_L3_COUNT = 1061;
constexpr int IDC_QLCFS_L3_PRIZE = 1062;
constexpr int IDC_QLCFS_L3_MONEY = 1063;
constexpr int IDC_QLCFS_L4_COUNT = 1064;
constexpr int IDC_QLCFS_L4_PRIZE = 1065;
constexpr int IDC_QLCFS_L4_MONEY = 1066;
constexpr int IDC_QLCFS_L5_COUNT = 1067;
constexpr int IDC_QLCFS_L5_PRIZE = 1068;
constexpr int IDC_QLCFS_L5_MONEY = 1069;
constexpr int IDC_QLCFS_L6_COUNT = 1070;
constexpr int IDC_QLCFS_L6_PRIZE = 1071;
constexpr int IDC_QLCFS_L6_MONEY = 1072;
// Level 7 does not continue the step: that would give 1073, which is the total.
constexpr int IDC_QLCFS_L7_COUNT = 1077;
constexpr int IDC_QLCFS_L7_PRIZE = 1078;
constexpr int IDC_QLCFS_L7_MONEY = 1079;
constexpr int IDC_QLCFS_TOTAL = 1073;

// Controls of the QLC banker-drag page (IDD_QLC_DANTUO).
constexpr int IDC_QLCDT_CALCULATE = 1013;
// The five lists run from 1016 to 1020, overlapping list numbers of the other pages.
constexpr int IDC_QLCDT_BANKER_BOUGHT = 1016;
constexpr int IDC_QLCDT_BANKER_HIT = 1017;
constexpr int IDC_QLCDT_DRAG_BOUGHT = 1018;
constexpr int IDC_QLCDT_DRAG_HIT = 1019;
constexpr int IDC_QLCDT_SPECIAL_HIT = 1020;
// From here on each label is its counterpart on the QLC compound page plus 23: 1075 becomes 1098,
// and the level 7 count 1077 becomes 1100.
constexpr int IDC_QLCDT_SUMMARY = 1098;
constexpr int IDC_QLCDT_L1_COUNT = 1099;
constexpr int IDC_QLCDT_L1_PRIZE = 1097;
constexpr int IDC_QLCDT_L1_MONEY = 1080;
constexpr int IDC_QLCDT_L2_COUNT = 1081;
constexpr int IDC_QLCDT_L2_PRIZE = 1082;
constexpr int IDC_QLCDT_L2_MONEY = 1083;
constexpr int IDC_QLCDT_L3_COUNT = 1084;
constexpr int IDC_QLCDT_L3_PRIZE = 1085;
constexpr int IDC_QLCDT_L3_MONEY = 1086;
constexpr int IDC_QLCDT_L4_COUNT = 1087;
constexpr int IDC_QLCDT_L4_PRIZE = 1088;
constexpr int IDC_QLCDT_L4_MONEY = 1089;
constexpr int IDC_QLCDT_L5_COUNT = 1090;
constexpr int IDC_QLCDT_L5_PRIZE = 1091;
constexpr int IDC_QLCDT_L5_MONEY = 1092;
constexpr int IDC_QLCDT_L6_COUNT = 1093;
constexpr int IDC_QLCDT_L6_PRIZE = 1094;
constexpr int IDC_QLCDT_L6_MONEY = 1095;
// As on the compound page, the step of three would land on the total, here 1096.
constexpr int IDC_QLCDT_L7_COUNT = 1100;
constexpr int IDC_QLCDT_L7_PRIZE = 1101;
constexpr int IDC_QLCDT_L7_MONEY = 1102;
constexpr int IDC_QLCDT_TOTAL = 1096;

// Controls of the ticket window (IDD_TICKET_CHECK); its close button is IDCANCEL.
constexpr int IDC_TC_GAME_LABEL = 1100;
constexpr int IDC_TC_GAME = 1101;
constexpr int IDC_TC_FORM_LABEL = 1102;
constexpr int IDC_TC_FORM = 1103;
constexpr int IDC_TC_TICKET_LABEL = 1104;
constexpr int IDC_TC_TICKET = 1105;
constexpr int IDC_TC_TICKET_GRID = 1106;
constexpr int IDC_TC_TICKET_BLUE_GRID = 1107;
constexpr int IDC_TC_SIZE = 1108;
constexpr int IDC_TC_DRAW_LABEL = 1109;
constexpr int IDC_TC_DRAW = 1110;
constexpr int IDC_TC_DRAW_GRID = 1111;
constexpr int IDC_TC_DRAW_BLUE_GRID = 1112;
constexpr int IDC_TC_MULTIPLE_LABEL = 1113;
constexpr int IDC_TC_MULTIPLE = 1114;
constexpr int IDC_TC_PRIZE1_LABEL = 1115;
constexpr int IDC_TC_PRIZE1 = 1116;
constexpr int IDC_TC_PRIZE2_LABEL = 1117;
constexpr int IDC_TC_PRIZE2 = 1118;
constexpr int IDC_TC_PRIZE3_LABEL = 1119;
constexpr int IDC_TC_PRIZE3 = 1120;
constexpr int IDC_TC_PRIZE_NOTE = 1121;
constexpr int IDC_TC_FUYUN = 1122;
constexpr int IDC_TC_FUYUN_NOTE = 1123;
constexpr int IDC_TC_AFTER_TAX = 1124;
constexpr int IDC_TC_PROBLEM = 1125;
constexpr int IDC_TC_CHECK = 1126;
constexpr int IDC_TC_FILL_PAGE = 1127;
constexpr int IDC_TC_RESULTS = 1128;
constexpr int IDC_TC_DRAWS_LABEL = 1129;
constexpr int IDC_TC_DRAWS = 1130;  // the draws of the draw file opened, to pick one from
constexpr int IDC_TC_OPEN_DRAWS = 1131;
constexpr int IDC_TC_CHECK_ALL = 1132;
