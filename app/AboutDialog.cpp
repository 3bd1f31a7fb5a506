#include "app/AboutDialog.h"

#include "app/ResourceIds.h"

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
END_MESSAGE_MAP()

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX)
{
}

CAboutDialog::~CAboutDialog() = default;

// The dialog has no fields to exchange.
void CAboutDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}
