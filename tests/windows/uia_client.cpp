// A UI Automation client, reading the program as Windows' screen readers
// read it:
//   uia_client <window title> <seconds>
// finds the top-level window of that title, walks its UI Automation tree
// and prints each element as "element <depth> <control type id> <name>",
// then listens on the window for UI Automation notifications for that many
// seconds and prints each as "notification <text>". What UI Automation on
// this system lacks for it is printed as "lacks <what>". Output is UTF-8,
// flushed line by line for the script that reads it.

#include "UiaNodes.h"

#include <cstdio>
#include <cstdlib>

namespace {

void WINAPI onEvent(uianodes::UiaEventArgs* args, SAFEARRAY*, BSTR)
{
    if (args && args->type == uianodes::EventArgsType_Notification) {
        auto* notification = reinterpret_cast<uianodes::UiaNotificationEventArgs*>(args);
        const BSTR text = notification->displayString;
        std::printf("notification %s\n", text ? uianodes::utf8(text, int(SysStringLen(text))).c_str() : "");
        std::fflush(stdout);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    using namespace uianodes;
    if (argc != 3) {
        std::fprintf(stderr, "usage: uia_client <window title> <seconds>\n");
        return 2;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const Functions& uia = Functions::get();
    for (const std::string& name : uia.missing)
        std::printf("lacks %s\n", name.c_str());
    if (!uia.canWalk())
        return 1;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::printf("no window %s\n", utf8(argv[1], -1).c_str());
        return 1;
    }
    HUIANODE root = nullptr;
    const HRESULT found = uia.nodeFromHandle(window, &root);
    if (FAILED(found) || !root) {
        std::printf("no element for the window (0x%08lx)\n", static_cast<unsigned long>(found));
        return 1;
    }
    // The walk goes on in a thread of its own, so that a navigation that
    // never returns leaves what came before it and the listening below.
    struct Walk {
        HUIANODE root;
        std::vector<Element> elements;
    } walk{root, {}};
    HANDLE walker = CreateThread(
        nullptr, 0,
        [](void* data) -> DWORD {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            auto* w = static_cast<Walk*>(data);
            uianodes::walk(w->root, 0, w->elements, [](const Element& e) {
                std::printf("element %d %ld %s\n", e.depth, e.controlType, e.name.c_str());
                std::fflush(stdout);
            });
            return 0;
        },
        &walk, 0, nullptr);
    if (WaitForSingleObject(walker, 20000) == WAIT_OBJECT_0)
        std::printf("walked\n");
    else
        std::printf("lacks navigation: UiaNavigate did not return within 20 s\n");

    HUIAEVENT event = nullptr;
    if (uia.addEvent && uia.removeEvent) {
        UiaCondition all{ConditionType_True};
        UiaCacheRequest request{&all, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};
        const HRESULT added = uia.addEvent(root, kNotificationEvent, onEvent, TreeScope_Subtree, nullptr, 0, &request,
                                           &event);
        if (FAILED(added)) {
            std::printf("lacks notification events: UiaAddEvent gives 0x%08lx\n", static_cast<unsigned long>(added));
            event = nullptr;
        } else {
            std::printf("listening\n");
        }
    }
    std::fflush(stdout);
    Sleep(DWORD(std::wcstol(argv[2], nullptr, 10)) * 1000);
    if (event)
        uia.removeEvent(event);
    std::printf("done\n");
    std::fflush(stdout);
    // The walker may still wait on a navigation: end without waiting for it.
    ExitProcess(0);
}
