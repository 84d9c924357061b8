#include "platform/Announce.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

namespace plat {

namespace {

// UI Automation core's functions, looked up when first needed, as Qt's
// bridge loads the library too: MinGW-w64 has no import library for it, and
// the notification came only with Windows 10 1709 (Wine 8 lacks it, Wine 10
// has it as a stub that hands nothing on), so that the program starts
// wherever Qt does.
struct Core {
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind, int processing, BSTR text,
                                               BSTR activity);
    using ClientsAreListening = BOOL(WINAPI*)();
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    RaiseNotification raiseNotification = nullptr;
    ClientsAreListening clientsAreListening = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;

    static const Core& instance()
    {
        static const Core core = [] {
            Core found;
            if (HMODULE module = LoadLibraryW(L"uiautomationcore.dll")) {
                lookUp(module, "UiaRaiseNotificationEvent", found.raiseNotification);
                lookUp(module, "UiaClientsAreListening", found.clientsAreListening);
                lookUp(module, "UiaHostProviderFromHwnd", found.hostProviderFromHwnd);
            }
            return found;
        }();
        return core;
    }

private:
    template <typename Function>
    static void lookUp(HMODULE module, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

long raiseWithWindows(void* provider, uia::NotificationKind kind, uia::NotificationProcessing processing,
                      const QString& text)
{
    const Core& core = Core::instance();
    if (!core.raiseNotification || !core.clientsAreListening || !core.clientsAreListening())
        return S_FALSE;
    BSTR message = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
    BSTR activity = SysAllocString(L"");
    const HRESULT result =
        core.raiseNotification(static_cast<IRawElementProviderSimple*>(provider), kind, processing, message, activity);
    SysFreeString(activity);
    SysFreeString(message);
    return result;
}

uia::Raiser raiser = raiseWithWindows;

// The window's element as a notification's source: a provider with no
// property or pattern of its own, whose host is the window, so that UI
// Automation takes it for the window's element, the one Qt's provider and
// the window's host provider make.
class WindowSource final : public IRawElementProviderSimple {
public:
    explicit WindowSource(HWND window) : m_window(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        if (!options)
            return E_POINTER;
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        if (!pattern)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        if (!value)
            return E_POINTER;
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        if (!host)
            return E_POINTER;
        *host = nullptr;
        const Core& core = Core::instance();
        return core.hostProviderFromHwnd ? core.hostProviderFromHwnd(m_window, host) : E_NOTIMPL;
    }

private:
    ~WindowSource() = default;

    HWND m_window;
    LONG m_references = 1;
};

} // namespace

uia::Raiser uia::setRaiser(Raiser replacement)
{
    const Raiser previous = raiser;
    raiser = replacement;
    return previous;
}

void announceNatively(QWidget* window, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own UI Automation bridge raises the notification for the
    // announcement event that announce() sends with these versions.
    Q_UNUSED(window);
    Q_UNUSED(text);
#else
    // Only Qt's Windows platform has a window handle; the offscreen one of
    // the widget tests has none. A window not yet made is not read either.
    if (!raiser || QGuiApplication::platformName() != QLatin1String("windows") || !window->internalWinId())
        return;
    auto* source = new WindowSource(reinterpret_cast<HWND>(window->internalWinId()));
    // Every message is spoken, after any the screen reader is speaking, as
    // Qt's bridge does for a polite announcement from 6.8 on.
    raiser(static_cast<IRawElementProviderSimple*>(source), uia::NotificationKindOther, uia::NotificationProcessingAll,
           text);
    source->Release();
#endif
}

} // namespace plat
