/*
 * The constructor paints every suit and rank, then every back design, into separate bitmaps, which
 * the draw methods pick by index and copy.
 */
#include "gamefield/card_image_cache.h"

#include "appstate/preferences.h"

CCardImageCache::CCardImageCache(HDC compatible, const CCardStyle& style)
{
    const SIZE size{style.width, style.height};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = 0; rank < kRankCount; ++rank)
            style.PaintFace(m_faces.emplace_back(compatible, size).Context(), {}, suit, rank);
    }
    for (DWORD design = 0; design < kCardBackCount; ++design)
        style.PaintBack(m_backs.emplace_back(compatible, size).Context(), {}, design);
}

void CCardImageCache::DrawFace(HDC dc, POINT corner, int suit, int rank) const
{
    // Faces lie suit by suit, as the constructor added them: suit 2, rank 3 is at 2 * kRankCount +
    // 3. Both count from zero.
    m_faces[suit * kRankCount + rank].DrawTo(dc, corner);
}

void CCardImageCache::DrawBack(HDC dc, POINT corner, DWORD design) const
{
    // A stored preference may name a design that does not exist.
    m_backs[design < m_backs.size() ? design : 0].DrawTo(dc, corner);
}
