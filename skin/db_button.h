// A four-state bitmap button drawn in the caption band of a skinned dialog
// without being a window of its own. The owner hands it its queued messages
// (RelayEvent); it follows the mouse with the owner's capture, redraws itself
// onto the owner's window and posts its command to the owner on a click.
#pragma once

#include "platform/afx.h"

class CDBDialog;

class DBButton {
public:
    // Caption button states; each indexes the image of the same quarter of
    // the strip, from the left.
    enum State { kNormal = 0, kPressed = 1, kHover = 2, kDisabled = 3 };

    DBButton();
    virtual ~DBButton();

    DBButton(const DBButton&) = delete;
    DBButton& operator=(const DBButton&) = delete;

    // rc is the hit rectangle in the owner's client coordinates.
    void Setup(const RECT& rc, CWnd* pOwner, UINT nID, UINT nBitmapID);

    // x, y in the owner's client coordinates; pDC has its origin at the
    // owner window's top-left corner.
    virtual void Draw(int x, int y, CDC* pDC);
    virtual void DrawOnOwner(int x, int y);
    void Redraw();

    void RelayEvent(MSG* pMsg);
    void Enable(BOOL bEnable);
    CSize GetSize();
    void Reset();

    int GetState() const { return m_nState; }
    UINT GetCommandId() const { return m_nID; }

    // The button that follows the mouse for its owner, which holds the
    // capture; while it is set every other button ignores the mouse.
    static DBButton* ActiveButton() { return s_pActiveButton; }

protected:
    friend class CDBDialog;

    // Cuts a strip of four equal images into `images`; a strip that does
    // not load leaves them empty.
    static void CutStrip(UINT nBitmapID, CBitmap (&images)[4]);
    static void FreeImages(CBitmap (&images)[4]);

    CBitmap m_bmpState[4];
    UINT m_nID = 0;
    BOOL m_bPressed = FALSE;
    int m_nState = kNormal;
    RECT m_rcButton{0, 0, 0, 0};
    CWnd* m_pOwner = nullptr;
    POINT m_ptLast{0, 0};

    static DBButton* s_pActiveButton;

private:
    bool OwnerHasCapture() const;
    void TakeCapture();
    // Lets go of the owner's capture, if the owner still holds it, and of
    // being the active button.
    void GiveUpCapture();
    void OnMouseMove(bool inside);
    void OnButtonDown(bool inside);
    void OnButtonUp(bool inside);
};

class DBRestoreButton : public DBButton {
public:
    DBRestoreButton();
    ~DBRestoreButton() override;

    // The normal-state command and strip first, the alternate ones second.
    void Setup(const RECT& rc, CWnd* pOwner, UINT nID, UINT nAltID, UINT nBitmapID,
               UINT nAltBitmapID);
    void Reset();
    // Exchanges the shown images and command with the alternate ones.
    void SwapImages();

    // Written by the owner as its window is sized minimised or maximised.
    BOOL m_bMinimized = FALSE;
    BOOL m_bMaximized = FALSE;

protected:
    UINT m_nAltID = 0;
    CBitmap m_bmpAlt[4];
};
