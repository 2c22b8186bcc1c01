// A shared object that builds on a class which its host never uses itself.
#include "window/scaling.h"
#include "window/split_frame.h"

namespace {

class MeasuredFrame : public CeSplitFrame {
public:
    void GetWindowPlacements(CeRect& first, CeRect& second) override
    {
        CeSplitFrame::GetWindowPlacements(first, second);
        topPaneHeight = first.Height();
    }

    int topPaneHeight = 0;
};

} // namespace

extern "C" int TopPaneHeightOfFrame(int designedHeight)
{
    HIDPI_InitScaling();
    MeasuredFrame frame;
    frame.Create(nullptr, nullptr, 0, 0, 100, SCALEY(designedHeight), u"", WS_POPUP, 0, nullptr,
                 nullptr);
    frame.ResetSplitter();
    return frame.topPaneHeight;
}
