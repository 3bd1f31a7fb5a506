// Run-time class information, message-map lookup and command handling.
#include "Afx.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

// Walks the base-class chain by comparing addresses, so a class counts as derived from itself and
// a null pBaseClass gives FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // FindEntry stops at the first null pfn, so every table must end with such an entry, even an
    // empty one.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// A class's own table is searched before its base's, so a derived entry hides a base entry with
// the same message and id.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nID)
{
    for (; map != nullptr; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
            if (e->nMessage == nMessage && e->nID == nID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int, void*, AFX_CMDHANDLERINFO*)
{
    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), WM_COMMAND, nID);
    if (e == nullptr)
        return FALSE;
    e->pfn(this, 0, 0);
    return TRUE;
}
