#include "window/child_mgr.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi_guards.h"
#include "platform/runtime.h"
#include "window/helpers.h"
#include "window/placement_batch.h"

#include <algorithm>

template class CeList<CeChildMgr::CeChildInfo*>;

int CeChildMgr::m_UpdateCount = 0;

namespace {

constexpr int kDialogUnitsPerWidth = 4;
constexpr int kDialogUnitsPerHeight = 8;
constexpr DWORD kButtonKindMask = 0xF;
constexpr DWORD kGroupBoxKind = 7;

struct Span {
    int start;
    int end;

    int Length() const { return end - start; }
};

// One direction of a child's layout. The rules are the same for both.
struct Axis {
    bool anchored;
    bool grows;
    bool scalesLength;
    bool scalesStart;
    Span initial;
    int parentInitial;
    int parentNow;

    bool HasProportion() const { return parentInitial != 0; }

    // 0 when the length stays.
    int NewLength() const
    {
        if (grows)
            return initial.Length() + parentNow - parentInitial;
        return scalesLength && HasProportion() ? initial.Length() * parentNow / parentInitial : 0;
    }

    Span Place(int presentStart, int length) const
    {
        int start = presentStart;
        if (anchored)
            start = parentNow - (parentInitial - initial.end) - length;
        else if (scalesStart && HasProportion())
            start = initial.start * parentNow / parentInitial;
        return {start, start + length};
    }

    // A negative length shrinks to nothing at the end that the flags hold in place.
    Span PlaceWithoutInverting(int presentStart, int length) const
    {
        const Span span = Place(presentStart, length);
        if (length >= 0)
            return span;
        return anchored || scalesStart ? Span{span.end, span.end} : Span{span.start, span.start};
    }
};

Axis Horizontal(const CeChildMgr::CeChildInfo& info, const CeRect& parent)
{
    return {.anchored = (info.m_nFlags & CeChildMgr::kAnchorRight) != 0,
            .grows = (info.m_nFlags & CeChildMgr::kGrowWidth) != 0,
            .scalesLength = (info.m_nFlags & CeChildMgr::kScaleWidth) != 0,
            .scalesStart = (info.m_nFlags & CeChildMgr::kScaleX) != 0,
            .initial = {info.m_rcInitial.left, info.m_rcInitial.right},
            .parentInitial = info.m_rcParentInitial.Width(),
            .parentNow = parent.Width()};
}

Axis Vertical(const CeChildMgr::CeChildInfo& info, const CeRect& parent)
{
    return {.anchored = (info.m_nFlags & CeChildMgr::kAnchorBottom) != 0,
            .grows = (info.m_nFlags & CeChildMgr::kGrowHeight) != 0,
            .scalesLength = (info.m_nFlags & CeChildMgr::kScaleHeight) != 0,
            .scalesStart = (info.m_nFlags & CeChildMgr::kScaleY) != 0,
            .initial = {info.m_rcInitial.top, info.m_rcInitial.bottom},
            .parentInitial = info.m_rcParentInitial.Height(),
            .parentNow = parent.Height()};
}

void PlaceNeighbours(CeChildMgr::CeChildInfo& info, const CeRect& child)
{
    if (info.m_hWndPrev) {
        const CeSize size = WindowRectOf(info.m_hWndPrev).Size();
        const CeSize offset = info.m_sizePrevOffset;
        info.m_rcPrevNew = {POINT{child.left - offset.cx - size.cx, child.top + offset.cy}, size};
    }
    if (info.m_hWndNext) {
        const CePoint corner = CePoint(child.right, child.top) + info.m_sizeNextOffset;
        info.m_rcNextNew = {corner, WindowRectOf(info.m_hWndNext).Size()};
    }
}

bool IsGroupBox(HWND hWnd)
{
    return _wcsicmp(ClassNameOf(hWnd).c_str(), WC_BUTTON) == 0 &&
           (GetWindowLongW(hWnd, GWL_STYLE) & kButtonKindMask) == kGroupBoxKind;
}

} // namespace

CeChildMgr::CeChildMgr() = default;
CeChildMgr::~CeChildMgr() = default;

int CeChildMgr::Manage(HWND hWnd, UINT nFlags)
{
    const HWND parent = GetParent(hWnd);
    if (!parent)
        return 0;
    if (!m_hWndParent) {
        m_hWndParent = parent;
        m_rcParent = ClientRectOf(parent);
    }

    auto info = std::make_unique<CeChildInfo>();
    info->m_hWndChild = hWnd;
    info->m_nFlags = nFlags;
    info->m_rcInitial = WindowRectIn(hWnd, m_hWndParent);
    info->m_sizeFrame = info->m_rcInitial.Size() - ClientRectOf(hWnd).Size();
    info->m_rcParentInitial = m_rcParent;
    RecordNeighbours(*info);
    m_list.AddTail(info.release());
    return m_list.GetLastIndex();
}

void CeChildMgr::RecordNeighbours(CeChildInfo& info) const
{
    const CeRect& child = info.m_rcInitial;
    if (info.m_nFlags & (kMoveLabel | kMovePrevious)) {
        info.m_hWndPrev = GetWindow(info.m_hWndChild, GW_HWNDPREV);
        const CeRect previous = WindowRectIn(info.m_hWndPrev, m_hWndParent);
        info.m_sizePrevOffset = {child.left - previous.right, previous.top - child.top};
    }
    if (info.m_nFlags & kMoveNext) {
        info.m_hWndNext = GetWindow(info.m_hWndChild, GW_HWNDNEXT);
        const CeRect next = WindowRectIn(info.m_hWndNext, m_hWndParent);
        info.m_sizeNextOffset = {next.left - child.right, next.top - child.top};
    }
}

CeChildMgr::CeChildInfo* CeChildMgr::FindChild(HWND hWnd)
{
    for (int index = m_list.GetLowerBound(); index <= m_list.GetLastIndex(); ++index) {
        if (CeChildInfo* info = m_list.GetAt(index); info->m_hWndChild == hWnd)
            return info;
    }
    return nullptr;
}

void CeChildMgr::UnManage(HWND hWnd)
{
    if (FindChild(hWnd))
        m_list.RemoveCurrent();
    if (m_list.IsEmpty())
        RemoveAll();
}

BOOL CeChildMgr::UpdateChild(HWND hWnd, UINT nWhich)
{
    CeChildInfo* info = FindChild(hWnd);
    if (!info)
        return FALSE;

    const CeRect now = WindowRectIn(hWnd, GetParent(hWnd));
    if (nWhich & kHorizontalEdges) {
        info->m_rcInitial.left = now.left;
        info->m_rcInitial.right = now.right;
    }
    if (nWhich & kVerticalEdges) {
        info->m_rcInitial.top = now.top;
        info->m_rcInitial.bottom = now.bottom;
    }
    info->m_rcParentInitial = ClientRectOf(m_hWndParent);
    return TRUE;
}

void CeChildMgr::RemoveAll()
{
    m_list.RemoveAll();
    m_hWndParent = nullptr;
    m_rcParent.SetRectEmpty();
}

void CeChildMgr::OnSize(UINT nType, int, int)
{
    if (nType == SIZE_MINIMIZED || m_list.IsEmpty())
        return;

    CeRect rcParent = ClientRectOf(m_hWndParent);
    for (CeChildInfo* info : m_list) {
        if (IsWindow(info->m_hWndChild) && !PlaceChild(*info, rcParent))
            return;
    }
    if (!DetectCollision())
        MoveChildren();
}

// False when the child would be smaller than its own frame in both directions.
bool CeChildMgr::PlaceChild(CeChildInfo& info, CeRect& rcParent)
{
    const CeRect now = WindowRectIn(info.m_hWndChild, m_hWndParent);
    const auto [width, height] = CalcSize(&info, rcParent);
    const Span x = Horizontal(info, rcParent).Place(now.left, width ? width : now.Width());
    const Span y =
        Vertical(info, rcParent).PlaceWithoutInverting(now.top, height ? height : now.Height());
    const CeRect placed(x.start, y.start, x.end, y.end);

    PlaceNeighbours(info, placed);
    if (placed.Width() < info.m_sizeFrame.cx && placed.Height() < info.m_sizeFrame.cy)
        return false;
    info.m_rcNew = placed;
    return true;
}

void CeChildMgr::MoveChildren() const
{
    PlacementBatch batch(m_list.GetCount());
    for (const CeChildInfo* info : m_list) {
        if (!IsWindow(info->m_hWndChild))
            continue;
        batch.Place(info->m_hWndChild, info->m_rcNew);
        batch.Place(info->m_hWndPrev, info->m_rcPrevNew);
        batch.Place(info->m_hWndNext, info->m_rcNextNew);
    }
}

SIZE CeChildMgr::CalcSize(CeChildInfo* pInfo, CeRect& rcParent)
{
    return {Horizontal(*pInfo, rcParent).NewLength(), Vertical(*pInfo, rcParent).NewLength()};
}

BOOL CeChildMgr::DetectCollision()
{
    return FALSE;
}

POINT CeChildMgr::SizeDialogToScreen(int x, int y)
{
    const LONG base = GetDialogBaseUnits();
    return {x * LOWORD(base) / kDialogUnitsPerWidth, y * HIWORD(base) / kDialogUnitsPerHeight};
}

void CeChildMgr::BeginUpdate()
{
    ++m_UpdateCount;
}

void CeChildMgr::EndUpdate()
{
    m_UpdateCount = std::max(m_UpdateCount - 1, 0);
}

void CeChildMgr::OffsetChildren(HWND hWndParent, CeSize offset)
{
    for (const HWND child : ChildWindowsOf(hWndParent)) {
        const CeRect moved = WindowRectIn(child, hWndParent) + offset;
        MoveWindow(child, moved.left, moved.top, moved.Width(), moved.Height(), TRUE);
    }
}

void CeChildMgr::ValidateChildBkgnd(HDC hdc, HWND hWndParent)
{
    CeRect clip;
    GetClipBox(hdc, &clip);
    for (const HWND child : ChildWindowsOf(hWndParent)) {
        if (IsWindowVisible(child) && !IsGroupBox(child))
            clip = WindowRectIn(child, hWndParent);
    }
    const OwnedRegion region(CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom));
    SelectClipRgn(hdc, region.get());
}
