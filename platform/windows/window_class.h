// The registered window classes.
#pragma once

#include "platform/kernel/service.h"
#include "platform/windowing.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WindowClass {
    std::u16string name;
    // Its lpszClassName points into `name` above, so a plain copy of the struct would still refer
    // to the original's string.
    WNDCLASSW description;
};

class WindowClasses : public Service<WindowClasses> {
public:
    ATOM Add(const WNDCLASSW& description);
    bool Remove(const WCHAR* name);
    std::shared_ptr<const WindowClass> Find(const WCHAR* name) const;

private:
    std::vector<std::shared_ptr<const WindowClass>> m_classes;
    // The atom handed out last, 0 before the first.
    ATOM m_lastAtom = 0;
};

} // namespace platform
