#include "app/Unit0.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "app/Icon.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

TMain* Main = nullptr;
#define VERLANOR_PAGE_REFERENCE(kind, ...) TFonc_##kind* Fonc_##kind = nullptr;
VERLANOR_GATE_KINDS(VERLANOR_PAGE_REFERENCE)
#undef VERLANOR_PAGE_REFERENCE

std::array<pages::TGatePage*, pages::kKindCount> allPages()
{
#define VERLANOR_PAGE(kind, ...) Fonc_##kind,
    return {VERLANOR_GATE_KINDS(VERLANOR_PAGE)};
#undef VERLANOR_PAGE
}

namespace {

constexpr QSize kSelectorBar(912, 56);
constexpr QPoint kPagePlace(1, 1);
constexpr QSize kPage(909, 580);
// The window's outer top-left corner, where it fits.
constexpr QPoint kPlace(217, 124);
// The client area with a page shown, the largest the window takes.
constexpr QSize kLargestClient(kSelectorBar.width(), kSelectorBar.height() + kPage.height() + 2 * kPagePlace.y());

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);

// Where the Tab key visits "Quitter" among the gate buttons' tab places.
constexpr int kQuitterTabPlace = 5;

} // namespace

TMain::TMain(QWidget* owner) : plat::TForm(owner)
{
    setObjectName(QStringLiteral("Main"));
    //: The main window's title; %1 is the program's version.
    setWindowTitle(tr("Verlanor - Un programme de Tavro V%1").arg(QLatin1String(VERLANOR_VERSION)));
    pages::ensureBuiltInPictures();
    // Drawn rather than decoded: no image reader needs loading at start. The
    // desktop picks the size its scale wants, up to 128 px (a task switcher's
    // at 200 %); each is drawn for its size, so none is enlarged blurred.
    QIcon icon;
    for (int size : app::iconSizes())
        if (size <= 128)
            icon.addPixmap(QPixmap::fromImage(app::drawIcon(size)));
    setWindowIcon(icon);
    plat::setApplicationDescription(pages::programDescription());

    // The scale the window is built at: its screen's, or a smaller one at
    // which the window with a page shown fits the screen's available area
    // (less task bars and panels). The platform window is made now so that
    // its frame is known where the platform knows it before the first show.
    QScreen* screen = QGuiApplication::screenAt(kPlace);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Made where it is asked to stand: a platform that places a window made
    // with no place of its own (Qt 6.8's browser platform centres it) reports
    // that place back later, over the one the window is given below.
    move(kPlace);
    (void)winId();
    frameSeen_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const plat::WindowFit placed =
        plat::fitWindow(screen ? screen->availableGeometry() : QRect(), kLargestClient, frameSeen_, kPlace,
                        plat::scaleForDensity(plat::densityOf(screen)));
    plat::TApplication::useScale(placed.scale);
    plat::setDesignFont(this, 11);

    //: The selector bar's caption, 11-px regular, 8 px into the bar: at 96 dpi at most 896 px wide, so
    //: that it ends 8 px before the bar's right edge.
    GroupBox1 = new plat::TGroupBox(this, tr("Fonctions disponibles :"), 11, false, kPurple);
    plat::place(GroupBox1, "GroupBox1", 0, 0, kSelectorBar.width(), kSelectorBar.height());

    // The gate buttons as the kinds' list has them (each caption is its
    // kind's name as the page's table gives it), then "Quitter".
    struct Selector {
        plat::TButton*& member;
        const char* name;
        QString caption;
        int left, width;
        bool blue;
        int tabPlace;
        void (TMain::*handler)(QObject*);
    };
#define VERLANOR_SELECTOR(kind, inputs, left, width, blue, tab) \
    {kind, #kind, pages::nameOf(kind::table()), left, width, blue, tab, &TMain::kind##Click},
    const Selector selectors[] = {
        VERLANOR_GATE_KINDS(VERLANOR_SELECTOR)
        //: The button that ends the program, 19-px bold: at 96 dpi at most 65 px wide (4 px clear of
        //: each edge of the 73-px button).
        {Quitter, "Quitter", tr("Quitter"), 808, 73, false, kQuitterTabPlace, &TMain::QuitterClick},
    };
#undef VERLANOR_SELECTOR
    for (const Selector& s : selectors) {
        s.member = new plat::TButton(GroupBox1, s.caption);
        plat::place(s.member, s.name, s.left, 16, s.width, 25);
        plat::setDesignFont(s.member, 19, true);
        QPalette pal = s.member->palette();
        pal.setColor(QPalette::ButtonText, s.blue ? kBlue : plat::clWindowText());
        s.member->setPalette(pal);
        const auto handler = s.handler;
        connect(s.member, &QAbstractButton::clicked, this,
                [this, handler] { plat::guarded([&] { (this->*handler)(this); }); });
    }

    Panel1 = new plat::TPanel(this, plat::clBtnFace());
    plat::place(Panel1, "Panel1", 0, kSelectorBar.height(), 0, 0);
    //: The name screen readers give the panel that holds the page shown.
    Panel1->setAccessibleName(tr("Page de la fonction"));

    FormCreate(this);

    // Tab order: the selector buttons as the bar's own order has them, then
    // the page that is shown, then back to "OUI".
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    std::vector<const Selector*> byTabPlace;
    for (const Selector& s : selectors)
        byTabPlace.push_back(&s);
    std::stable_sort(byTabPlace.begin(), byTabPlace.end(),
                     [](const Selector* a, const Selector* b) { return a->tabPlace < b->tabPlace; });
    for (const Selector* s : byTabPlace)
        chain(s->member);
    for (pages::TGatePage* page : allPages()) {
        chain(page->BitBtn2);
        for (QWidget* edit : page->Edits)
            chain(edit);
        chain(page->BitBtn1);
        chain(page->BitBtn3);
    }
    OUI->setFocus();

    move(placed.place);
    fit();

    // A window moved to a screen of another density, or whose screen
    // changes its density or its free area, is built again at that screen's
    // scale and kept whole on it; from now on, for the platform may move
    // the window while it is being made (Windows does, as it makes it).
    built_ = true;
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, [this](QScreen* s) {
            followScreen(s);
            refit();
        });
        followScreen(window->screen());
    }
}

void TMain::followScreen(QScreen* screen)
{
    for (const QMetaObject::Connection& c : screenWatch_)
        disconnect(c);
    screenWatch_.clear();
    if (!screen)
        return;
    screenWatch_.push_back(connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { refit(); }));
    screenWatch_.push_back(connect(screen, &QScreen::availableGeometryChanged, this, [this] { refit(); }));
}

bool TMain::event(QEvent* event)
{
    const bool handled = plat::TForm::event(event);
    // Where the frame is known only once the window is shown (a window
    // manager's title bar, known when it has framed and activated the
    // window), the window is fitted again with it.
    if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && windowHandle()
        && windowHandle()->frameMargins() != frameSeen_)
        refit();
    return handled;
}

void TMain::refit()
{
    QWindow* window = windowHandle();
    if (!built_ || refitting_ || !window || !window->screen())
        return;
    const QScopedValueRollback<bool> busy(refitting_, true);
    QScreen* screen = window->screen();
    frameSeen_ = window->frameMargins();
    // Where the frame stands, told from the client area, which the platform
    // always knows: a frame learnt late is not yet in the window's position.
    const QPoint frameCorner(frameSeen_.left(), frameSeen_.top());
    const QPoint outer = geometry().topLeft() - frameCorner;
    const plat::WindowFit placed = plat::fitWindow(screen->availableGeometry(), kLargestClient, frameSeen_, outer,
                                                   plat::scaleForDensity(plat::densityOf(screen)));
    if (!(placed.scale == plat::scale())) {
        plat::TApplication::useScale(placed.scale);
        rescale();
        fit();
    }
    if (placed.place != outer)
        setGeometry(QRect(placed.place + frameCorner, size()));
}

void TMain::FormCreate(QObject*)
{
    // Each page runs its reset as it is built, still hidden and parentless;
    // an error there is reported and the next page is built all the same.
    auto embed = [this](auto*& reference, auto* page) {
        reference = page;
        page->setParent(Panel1);
        plat::placeAt(page, kPagePlace.x(), kPagePlace.y());
        page->hide();
        page->installEventFilter(this);
    };
#define VERLANOR_EMBED(kind, ...) embed(Fonc_##kind, new TFonc_##kind);
    VERLANOR_GATE_KINDS(VERLANOR_EMBED)
#undef VERLANOR_EMBED
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    // Whoever shows or hides a page, the panel and the window follow.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        fit();
    // A page closed by its cancel button is heard closing; one that another
    // page replaces is not, the new one is heard opening.
    if (event->type() == QEvent::HideToParent && !selecting_ && !Panel1->isVisibleTo(this))
        //: Spoken when a page is closed: %1 is its title, without its colon.
        plat::announce(this, tr("Page %1 fermée").arg(static_cast<QWidget*>(watched)->accessibleName()));
    return plat::TForm::eventFilter(watched, event);
}

void TMain::fit()
{
    bool shown = false;
    for (pages::TGatePage* page : allPages())
        shown = shown || (page && page->isVisibleTo(Panel1));
    // The page just within the panel's edge, as thick as a line at the scale.
    const QSize edges = 2 * plat::scale()(QSize(kPagePlace.x(), kPagePlace.y()));
    const QSize panel = shown ? plat::scale()(kPage) + edges : QSize(0, 0);
    Panel1->resize(panel);
    Panel1->setVisible(shown);
    const QSize bar = plat::scale()(kSelectorBar);
    const QSize client(qMax(bar.width(), panel.width()), bar.height() + panel.height());
    // A fixed size holds the fit against the user dragging the frame.
    setFixedSize(client);
}

void TMain::select(pages::TGatePage* page)
{
    selecting_ = true;
    for (pages::TGatePage* other : allPages())
        if (other != page)
            other->hide();
    selecting_ = false;
    page->show();
    page->raise();
    // The selector button keeps the focus, so the page is told on its own.
    //: Spoken when a page is chosen: %1 is its title, without its colon.
    plat::announce(this, tr("Page %1").arg(page->accessibleName()));
}

#define VERLANOR_SELECTOR_CLICK(kind, ...) \
    void TMain::kind##Click(QObject*) { select(Fonc_##kind); }
VERLANOR_GATE_KINDS(VERLANOR_SELECTOR_CLICK)
#undef VERLANOR_SELECTOR_CLICK

void TMain::QuitterClick(QObject*) { close(); }
