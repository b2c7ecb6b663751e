/*
 * Implements the string's formatting, resource loading, searching, cutting and buffer access on
 * top of the std::string it holds. The cutting methods all come down to Mid with a start and a
 * count, which clamps its arguments instead of failing. Direct writing goes in a pair: GetBuffer
 * or GetBufferSetLength hands out the string's own storage, and ReleaseBuffer then sets the length
 * to match what was written.
 */
#include "platform/wnd/framework/afx_string.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/res/resource_module.h"

namespace {

std::string FormatV(const char* format, va_list args) {
    if (!format) {
        return {};
    }
    // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the real write.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) {
        return {};
    }
    std::string out(static_cast<size_t>(n), '\0');
    // The extra byte is for the terminator, which lands on the string's own. "%d" with 42 measures
    // 2 and writes with a limit of 3.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

int CString::CompareNoCase(const char* other) const {
    const char* a = s_.c_str();
    const char* b = other ? other : "";
    // Text that ends first compares lower: "ab" against "abc" meets 0 against 'c' and gives -1.
    // The unsigned casts matter because tolower takes no negative values other than EOF.
    for (;; ++a, ++b) {
        int ca = std::tolower(static_cast<unsigned char>(*a));
        int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (!ca) {
            return 0;
        }
    }
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    s_ = FormatV(format, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    // Cleared first, so each failure below leaves the string empty.
    s_.clear();
    const kv::res::ResourceModule* module = kv::res::GetResourceModule();
    if (!module) {
        return FALSE;
    }
    std::string text;
    if (!module->FindString(id, text)) {
        return FALSE;
    }
    s_ = text;
    return TRUE;
}

int CString::Replace(const char* oldText, const char* newText) {
    // Empty search text would match at every position and the loop would not end.
    if (!oldText || !*oldText) {
        return 0;
    }
    std::string from(oldText), to(newText ? newText : "");
    int count = 0;
    size_t pos = 0;
    while ((pos = s_.find(from, pos)) != std::string::npos) {
        s_.replace(pos, from.size(), to);
        // Steps past the inserted text so that it is not searched again: replacing "a" with "aa"
        // in "aa" gives "aaaa" and a count of 2.
        pos += to.size();
        ++count;
    }
    return count;
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (char& c : s_) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Remove(char ch) {
    size_t before = s_.size();
    std::erase(s_, ch);
    return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, const char* text) {
    // An index below 0 inserts at the front, one past the end appends.
    size_t at = static_cast<size_t>(std::clamp(index, 0, GetLength()));
    s_.insert(at, text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    // erase stops at the end by itself: Delete(3, 10) on "hello" leaves "hel". An index outside
    // the text changes nothing.
    if (index >= 0 && index < GetLength() && count > 0) {
        s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return GetLength();
}

int CString::Find(const char* sub, int start) const {
    // A start equal to the length is allowed; only empty text can match there.
    if (!sub || start < 0 || start > GetLength()) {
        return -1;
    }
    size_t p = s_.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start > GetLength()) {
        return -1;
    }
    size_t p = s_.find(ch, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Needs first already clamped, as the bytes left depend on it. Mid(3, 10) on "hello" has 2
    // left and gives "lo".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    // Clamped before the subtraction, so asking for more than there is starts at 0 and gives the
    // whole string.
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < s_.size() && IsSpace(s_[i])) {
        ++i;
    }
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!s_.empty() && IsSpace(s_.back())) {
        s_.pop_back();
    }
    return *this;
}

LPTSTR CString::GetBuffer(int minLength) {
    // Only grows. The added bytes are zeros, so text that is not overwritten still ends where it
    // did.
    if (minLength > GetLength()) {
        s_.resize(static_cast<size_t>(minLength));
    }
    return s_.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    s_.resize(static_cast<size_t>(std::max(length, 0)));
    return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
    // Measures up to the first null byte, dropping unused space left by GetBuffer.
    if (newLength < 0) {
        s_.resize(std::strlen(s_.c_str()));
    } else {
        s_.resize(static_cast<size_t>(newLength));
    }
}
