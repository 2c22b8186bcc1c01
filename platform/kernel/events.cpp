// Events: objects that are signalled and reset by hand.
#include "platform/kernel/kernel_objects.h"
#include "platform/threads.h"

using namespace platform;

namespace {

// A type of its own lets Find<Event> tell events from other waitable objects.
class Event : public Waitable {
public:
    using Waitable::Waitable;
};

} // namespace

HANDLE CreateEventW(const void*, BOOL manualReset, BOOL signalled, const WCHAR* name)
{
    // The flag is inverted because the base class is told the opposite of manual reset.
    auto event = std::make_shared<Event>(!manualReset, signalled);
    KernelObjects& objects = KernelObjects::Current();
    return name ? objects.AddNamed(std::move(event), name) : objects.Add(std::move(event));
}

BOOL EventModify(HANDLE event, DWORD operation)
{
    // Without this check, any operation other than EVENT_SET would be taken for a reset below.
    if (operation != EVENT_SET && operation != EVENT_RESET)
        return Fail(ERROR_INVALID_PARAMETER);
    KernelObjects& objects = KernelObjects::Current();
    const auto object = objects.Find<Event>(event);
    if (object)
        objects.SetSignalled(*object, operation == EVENT_SET);
    return object != nullptr;
}
