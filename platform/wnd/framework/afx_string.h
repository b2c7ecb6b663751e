// The framework's string: UTF-8 text, lengths and positions in bytes.
#pragma once

#include <string>

#include "platform/win/types.h"

// A value type over std::string: copies are independent, and null text counts as empty in
// constructors, assignment, joining and comparison.
class CString {
public:
    CString() = default;
    CString(const char* text) : s_(text ? text : "") {}
    // Takes exactly length bytes, so text needs no terminator and may contain null bytes. length
    // must not be negative.
    CString(const char* text, int length)
        : s_(text ? std::string(text, static_cast<size_t>(length)) : "") {}
    CString(const std::string& text) : s_(text) {}
    // A repeat of 0 or less gives an empty string.
    CString(char ch, int repeat = 1) : s_(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}

    // The pointer belongs to this string and holds only until the string is changed or destroyed.
    operator LPCTSTR() const { return s_.c_str(); }
    const std::string& str() const { return s_; }

    int GetLength() const { return static_cast<int>(s_.size()); }
    BOOL IsEmpty() const { return s_.empty() ? TRUE : FALSE; }
    void Empty() { s_.clear(); }
    // at() checks the range and throws std::out_of_range. That includes an index equal to the
    // length, and a negative one, which the cast turns into a huge value.
    char GetAt(int index) const { return s_.at(static_cast<size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }

    CString& operator=(const char* text) {
        s_ = text ? text : "";
        return *this;
    }
    // Replaces the whole text with the one character.
    CString& operator=(char ch) {
        s_.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& other) {
        s_ += other.s_;
        return *this;
    }
    CString& operator+=(const char* text) {
        s_ += text ? text : "";
        return *this;
    }
    CString& operator+=(char ch) {
        s_ += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
    // The mixed forms take a raw pointer without first building a CString from it.
    friend CString operator+(const CString& a, const char* b) {
        return CString(a.s_ + (b ? b : ""));
    }
    friend CString operator+(const char* a, const CString& b) {
        return CString((a ? a : "") + b.s_);
    }
    // Matches a char operand exactly. Otherwise the conversion to LPCTSTR would let built-in
    // pointer arithmetic compete with the joining operators.
    friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.s_); }

    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    // The exact form is needed because CString converts both to and from const char*. With only
    // the CString pair, a built-in pointer comparison would be an equal candidate and the call
    // ambiguous.
    friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    // Compares by byte value and by case, so "B" comes before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }

    // Answers -1, 0 or 1; null compares as empty text.
    int CompareNoCase(const char* other) const;

    // printf-style; pass strings as LPCTSTR.
    void Format(const char* format, ...);
    // The string resource id of the program's module; FALSE (and empty) when missing.
    BOOL LoadString(UINT id);

    // Answers the number of replacements.
    int Replace(const char* oldText, const char* newText);
    // Swaps characters in place, so the length stays the same; answers how many changed.
    int Replace(char oldCh, char newCh);
    int Remove(char ch);
    // Like Delete, answers the new length, not a position.
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    // Byte position of the first match at or after start, or -1.
    int Find(const char* sub, int start = 0) const;
    int Find(char ch, int start = 0) const;

    CString Mid(int first) const;
    // Ranges that reach outside the text are cut to fit, down to an empty result.
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    // The trimming methods change this string and return it, so calls can be chained.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    // A writable buffer of at least minLength bytes (plus the terminator);
    // ReleaseBuffer takes the length from the terminator (or newLength).
    LPTSTR GetBuffer(int minLength = 0);
    // Sets the length at once, cutting the text or filling it with zeros; a negative length counts
    // as 0.
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

private:
    std::string s_;
};
