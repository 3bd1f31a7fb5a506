// The contract between the backend-neutral framework code (framework/*.cpp) and a
// backend: what the framework calls in a backend (what a backend calls in the framework is
// in BackendCalls.h). Each backend implements every function declared here, together
// with the system and drawing services of System.h and Gdi.h (all but crt::rand and
// crt::srand); on Windows those services are the system's own. Application code never
// includes this header.
#pragma once

#include "Afx.h"
#include "Resources.h"

// Creates the native window of pWnd: a top-level window when cs.hwndParent is null, else
// a child of it. WM_CREATE is sent by the caller once the handle is known; the backend
// reports the window's client size with WM_SIZE whenever it changes, the first time once
// the window has a size.
HWND AfxBackendCreateWindow(CWnd* pWnd, const CREATESTRUCT& cs, UINT nID);
void AfxBackendDestroyWindow(HWND hWnd);
void AfxBackendShowWindow(HWND hWnd, int nCmdShow);
void AfxBackendUpdateWindow(HWND hWnd);
void AfxBackendSetFocus(HWND hWnd);
void AfxBackendGetClientRect(HWND hWnd, RECT* lpRect);
// Places a child window in its parent's client area (client coordinates of the parent).
void AfxBackendMoveWindow(HWND hWnd, const RECT& rect);

// Gives a frame its menu, icon and accelerator keys; menu commands and accelerators arrive
// at the frame as WM_COMMAND. A menu item shows the key of its command.
void AfxBackendSetFrameResources(HWND hFrame, const AfxMenuResource* menu, const AfxIconResource* icon,
                                 const AfxAcceleratorResource* accelerators);
// Shows or clears the check mark of the frame's menu item of this command.
void AfxBackendCheckMenuItem(HWND hFrame, UINT nID, BOOL bChecked);
void AfxBackendSetFullScreen(HWND hFrame, BOOL bFullScreen);
BOOL AfxBackendIsFullScreen(HWND hFrame);
// See AfxSaveWindowPicture.
void AfxBackendSaveWindowPicture(HWND hWnd, LPCTSTR lpszFileName);

// Runs the dialog of the template modally and returns the id of the button that ended it;
// 0 from a backend that cannot wait (the page), whose dialog is still open then.
INT_PTR AfxBackendDoModal(CDialog* pDialog, const AfxDialogResource& tmpl);
int AfxBackendMessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// The main window is being destroyed: the message loop ends and no idle call follows.
void AfxBackendPostQuit(int nExitCode);

// The client-area device context of a window, or null when it has none.
HDC AfxBackendGetDC(HWND hWnd);
void AfxBackendReleaseDC(HWND hWnd, HDC hDC);

// Asks for the child window's client area to become cx x cy by resizing its frame, as far
// as the screen allows (0 x 0, a minimised window, may be left alone). The size messages
// that follow go out through AfxDeliverMessage as usual. The session asks it for every size
// it gives the view's scene, the window's own size too once a played file has ended: a
// window that has the size asked for stays as it is.
void AfxBackendSetClientSize(HWND hWnd, int cx, int cy);

// The key state and the present behind the framework's key polls and presents (which
// record and play them). A desktop backend reads keys as up unless one of the program's
// windows is the active one; a window exposed while no frame runs, and the picture that
// AfxSaveWindowPicture saves, are drawn again with AfxRedrawWindow (BackendCalls.h). Bit 15 of
// the key state is set while the key is held down; the present is FALSE when nothing was
// presented.
SHORT AfxBackendGetAsyncKeyState(int vKey);
BOOL AfxBackendSwapBuffers(HDC hdc);

// Why the layer's OpenGL set-up failed, in one line of English ("the display :99 has no
// GLX extension"): set by the first call that fails, and printed on stderr by the message
// box that follows, after its own line. Taking it clears it.
void AfxSetGLFailure(const std::string& cause);
std::string AfxTakeGLFailure();
