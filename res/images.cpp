// Which file under res/ holds each image resource. The files are embedded in
// the program at build time; tools/draw-artwork redraws them.
#include "res/catalogue.h"
#include "res/resource.h"

namespace kv {

std::span<const ImageEntry> BitmapTable() {
    static constexpr ImageEntry table[] = {
        {IDB_FRAME_LEFT, "bitmaps/frame_left.bmp"},            // 3 x 207
        {IDB_FRAME_RIGHT, "bitmaps/frame_right.bmp"},          // 3 x 207
        {IDB_CAPTION, "bitmaps/caption.bmp"},                  // 806 x 26
        {IDB_FRAME_BOTTOM, "bitmaps/frame_bottom.bmp"},        // 39 x 3
        {IDB_HEADER, "bitmaps/header.bmp"},                    // 800 x 120
        {IDB_SSQ_FUSHI_BK, "bitmaps/page_ssq_fushi.bmp"},      // 800 x 470
        {IDB_CAPTION_MIN, "bitmaps/caption_min.bmp"},          // 4 x 31 x 26
        {IDB_CAPTION_CLOSE, "bitmaps/caption_close.bmp"},      // 4 x 31 x 26
        {IDB_CAPTION_MAX, "bitmaps/caption_max.bmp"},          // 4 x 29 x 26
        {IDB_CAPTION_RESTORE, "bitmaps/caption_restore.bmp"},  // 4 x 29 x 26
        {IDB_TAB_SSQ_FUSHI, "bitmaps/tab_ssq_fushi.bmp"},      // 4 x 173 x 37
        {IDB_TAB_SSQ_DANTUO, "bitmaps/tab_ssq_dantuo.bmp"},    // 4 x 173 x 37
        {IDB_TAB_QLC_FUSHI, "bitmaps/tab_qlc_fushi.bmp"},      // 4 x 173 x 37
        {IDB_TAB_QLC_DANTUO, "bitmaps/tab_qlc_dantuo.bmp"},    // 4 x 173 x 37
        {IDB_LOGO, "bitmaps/logo.bmp"},                        // 219 x 56, no pure green
        {IDB_CALCULATE, "bitmaps/calculate.bmp"},              // 4 x 146 x 29
        {IDB_QLC_DANTUO_BK, "bitmaps/page_qlc_dantuo.bmp"},    // 800 x 470
        {IDB_QLC_FUSHI_BK, "bitmaps/page_qlc_fushi.bmp"},      // 800 x 470
        {IDB_SSQ_DANTUO_BK, "bitmaps/page_ssq_dantuo.bmp"},    // 800 x 470
    };
    return table;
}

std::span<const ImageEntry> IconTable() {
    static constexpr ImageEntry table[] = {
        {IDR_MAINFRAME, "icon.ico"},  // one image, 32 x 32 at 32 bits per pixel
    };
    return table;
}

std::span<const ImageEntry> CursorTable() {
    static constexpr ImageEntry table[] = {
        {IDC_HAND_CURSOR, "cursor.cur"},  // monochrome 32 x 32, hot spot (6, 0)
    };
    return table;
}

}  // namespace kv
