#pragma once
// A UI Automation client's view of a window, through UI Automation's C
// client functions (uiautomationcore.dll), as Windows' screen readers read
// it: the elements of its tree with their names and control types, and the
// notifications raised in it. The functions are looked up at run time:
// MinGW-w64 has neither their import library nor declarations that compile
// as C++ (its uiautomationcoreapi.h names a parameter "new").

#include <windows.h>

#include <ole2.h>

#include <string>
#include <type_traits>
#include <vector>

namespace uianodes {

// The declarations of Windows' UIAutomationCoreApi.h used here.
using PROPERTYID = int;
using PATTERNID = int;
DECLARE_HANDLE(HUIANODE);
DECLARE_HANDLE(HUIAEVENT);
enum ConditionType { ConditionType_True = 0 };
struct UiaCondition {
    ConditionType type;
};
enum TreeScope { TreeScope_Element = 1, TreeScope_Subtree = 7 };
enum AutomationElementMode { AutomationElementMode_Full = 1 };
struct UiaCacheRequest {
    UiaCondition* viewCondition;
    TreeScope scope;
    PROPERTYID* properties;
    int propertyCount;
    PATTERNID* patterns;
    int patternCount;
    AutomationElementMode mode;
};
enum EventArgsType { EventArgsType_Notification = 7 };
struct UiaEventArgs {
    EventArgsType type;
    int eventId;
};
struct UiaNotificationEventArgs {
    EventArgsType type;
    int eventId;
    int notificationKind;
    int notificationProcessing;
    BSTR displayString;
    BSTR activityId;
};
using UiaEventCallback = void(WINAPI*)(UiaEventArgs* args, SAFEARRAY* requestedData, BSTR treeStructure);

constexpr PROPERTYID kName = 30005;        // UIA_NamePropertyId
constexpr PROPERTYID kControlType = 30003; // UIA_ControlTypePropertyId
constexpr int kNotificationEvent = 20035;  // UIA_NotificationEventId
enum Direction { NextSibling = 1, FirstChild = 3 };

struct Functions {
    HRESULT(WINAPI* nodeFromHandle)(HWND, HUIANODE*) = nullptr;
    HRESULT(WINAPI* getPropertyValue)(HUIANODE, PROPERTYID, VARIANT*) = nullptr;
    HRESULT(WINAPI* navigate)(HUIANODE, int, UiaCondition*, UiaCacheRequest*, SAFEARRAY**, BSTR*) = nullptr;
    HRESULT(WINAPI* nodeFromVariant)(VARIANT*, HUIANODE*) = nullptr;
    BOOL(WINAPI* nodeRelease)(HUIANODE) = nullptr;
    HRESULT(WINAPI* addEvent)(HUIANODE, int, UiaEventCallback, TreeScope, PROPERTYID*, int, UiaCacheRequest*,
                              HUIAEVENT*) = nullptr;
    HRESULT(WINAPI* removeEvent)(HUIAEVENT) = nullptr;
    // Looked up only to say whether a provider could raise a notification.
    void* raiseNotificationEvent = nullptr;
    std::vector<std::string> missing; // what this system's UI Automation lacks

    static const Functions& get()
    {
        static const Functions functions = [] {
            Functions found;
            HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
            auto find = [&](auto& function, const char* name) {
                using Pointer = std::remove_reference_t<decltype(function)>;
                function = core ? reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(core, name)))
                                : nullptr;
                if (!function)
                    found.missing.push_back(name);
            };
            find(found.nodeFromHandle, "UiaNodeFromHandle");
            find(found.getPropertyValue, "UiaGetPropertyValue");
            find(found.navigate, "UiaNavigate");
            find(found.nodeFromVariant, "UiaHUiaNodeFromVariant");
            find(found.nodeRelease, "UiaNodeRelease");
            find(found.addEvent, "UiaAddEvent");
            find(found.removeEvent, "UiaRemoveEvent");
            find(found.raiseNotificationEvent, "UiaRaiseNotificationEvent");
            return found;
        }();
        return functions;
    }
    bool canWalk() const { return nodeFromHandle && getPropertyValue && navigate && nodeFromVariant && nodeRelease; }
};

inline std::string utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    for (char& c : result)
        if (c == '\n' || c == '\r')
            c = ' ';
    return result;
}

struct Element {
    int depth;
    long controlType; // UIA_..ControlTypeId
    std::string name;
};

inline Element read(HUIANODE node, int depth)
{
    const Functions& uia = Functions::get();
    Element element{depth, 0, {}};
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(uia.getPropertyValue(node, kName, &value)) && value.vt == VT_BSTR && value.bstrVal)
        element.name = utf8(value.bstrVal, int(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    if (SUCCEEDED(uia.getPropertyValue(node, kControlType, &value)) && value.vt == VT_I4)
        element.controlType = value.lVal;
    VariantClear(&value);
    return element;
}

// The node next to `node` in `direction`, or null.
inline HUIANODE step(HUIANODE node, Direction direction)
{
    const Functions& uia = Functions::get();
    UiaCondition all{ConditionType_True};
    UiaCacheRequest request{&all, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    HUIANODE next = nullptr;
    if (SUCCEEDED(uia.navigate(node, direction, &all, &request, &data, &structure)) && data) {
        LONG index[2] = {0, 0};
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(SafeArrayGetElement(data, index, &value)))
            uia.nodeFromVariant(&value, &next);
        VariantClear(&value);
        SafeArrayDestroy(data);
    }
    SysFreeString(structure);
    return next;
}

// Appends `node` and what lies below it, depth first, to `elements`, calling
// `reached` after each element.
template <typename Reached>
void walk(HUIANODE node, int depth, std::vector<Element>& elements, Reached&& reached)
{
    elements.push_back(read(node, depth));
    reached(elements.back());
    if (depth >= 12)
        return;
    const Functions& uia = Functions::get();
    for (HUIANODE child = step(node, FirstChild); child;) {
        walk(child, depth + 1, elements, reached);
        HUIANODE next = step(child, NextSibling);
        uia.nodeRelease(child);
        child = next;
    }
}

} // namespace uianodes
