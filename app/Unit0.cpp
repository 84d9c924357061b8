#include "app/Unit0.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/Icon.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>

TMain* Main = nullptr;
TFonc_OUI* Fonc_OUI = nullptr;
TFonc_NON* Fonc_NON = nullptr;
TFonc_ET* Fonc_ET = nullptr;
TFonc_OU* Fonc_OU = nullptr;
TFonc_NAND* Fonc_NAND = nullptr;
TFonc_NOR* Fonc_NOR = nullptr;
TFonc_OUX* Fonc_OUX = nullptr;

std::array<pages::TGatePage*, 7> allPages()
{
    return {Fonc_OUI, Fonc_NON, Fonc_ET, Fonc_OU, Fonc_NAND, Fonc_NOR, Fonc_OUX};
}

namespace {

constexpr QSize kSelectorBar(912, 56);
constexpr QPoint kPagePlace(1, 1);
constexpr QSize kPage(909, 580);

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);

} // namespace

TMain::TMain(QWidget* owner) : plat::TForm(owner)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Verlanor - Un programme de Tavro V1.1"));
    pages::ensureBuiltInPictures();
    // Drawn rather than decoded: no image reader needs loading at start.
    setWindowIcon(QIcon(QPixmap::fromImage(plat::drawIcon())));

    GroupBox1 = new plat::TGroupBox(this, QStringLiteral("Fonctions disponibles :"), plat::makeFont(11), kPurple);
    plat::place(GroupBox1, "GroupBox1", 0, 0, kSelectorBar.width(), kSelectorBar.height());

    struct Selector {
        plat::TButton*& member;
        const char* name;
        const char* caption;
        int left, width;
        bool blue;
        void (TMain::*handler)(QObject*);
    };
    const Selector selectors[] = {
        {OUI, "OUI", "OUI", 16, 73, true, &TMain::OUIClick},
        {NON, "NON", "NON", 96, 73, true, &TMain::NONClick},
        {ET, "ET", "ET", 176, 73, true, &TMain::ETClick},
        {OU, "OU", "OU", 256, 73, true, &TMain::OUClick},
        {NAND, "NAND", "NON-ET", 336, 89, false, &TMain::NANDClick},
        {NOR, "NOR", "NON-OU", 432, 89, false, &TMain::NORClick},
        {OUX, "OUX", "OUX", 528, 73, true, &TMain::OUXClick},
        {Quitter, "Quitter", "Quitter", 808, 73, false, &TMain::QuitterClick},
    };
    for (const Selector& s : selectors) {
        s.member = new plat::TButton(GroupBox1, QString::fromLatin1(s.caption));
        plat::place(s.member, s.name, s.left, 16, s.width, 25);
        s.member->setFont(plat::makeFont(19, true));
        QPalette pal = s.member->palette();
        pal.setColor(QPalette::ButtonText, s.blue ? kBlue : plat::clWindowText());
        s.member->setPalette(pal);
        const auto handler = s.handler;
        connect(s.member, &QAbstractButton::clicked, this,
                [this, handler] { plat::guarded([&] { (this->*handler)(this); }); });
    }

    Panel1 = new plat::TPanel(this, plat::clBtnFace());
    plat::place(Panel1, "Panel1", 0, kSelectorBar.height(), 0, 0);
    Panel1->setAccessibleName(QStringLiteral("Page de la fonction"));

    FormCreate(this);

    // Tab order: the selector buttons as the bar's own order has them, then
    // the page that is shown, then back to "OUI".
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget* w : {OUI, NON, ET, OU, OUX, Quitter, NAND, NOR})
        chain(w);
    for (pages::TGatePage* page : allPages()) {
        chain(page->BitBtn2);
        for (QWidget* edit : page->Edits)
            chain(edit);
        chain(page->BitBtn1);
        chain(page->BitBtn3);
    }
    OUI->setFocus();

    move(217, 124);
    fit();
}

void TMain::FormCreate(QObject*)
{
    // Each page runs its reset as it is built, still hidden and parentless;
    // an error there is reported and the next page is built all the same.
    auto embed = [this](auto*& reference, auto* page) {
        reference = page;
        page->setParent(Panel1);
        page->move(kPagePlace);
        page->hide();
        page->installEventFilter(this);
    };
    embed(Fonc_OUI, new TFonc_OUI);
    embed(Fonc_NON, new TFonc_NON);
    embed(Fonc_ET, new TFonc_ET);
    embed(Fonc_OU, new TFonc_OU);
    embed(Fonc_NAND, new TFonc_NAND);
    embed(Fonc_NOR, new TFonc_NOR);
    embed(Fonc_OUX, new TFonc_OUX);
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    // Whoever shows or hides a page, the panel and the window follow.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        fit();
    // A page closed by its cancel button is heard closing; one that another
    // page replaces is not, the new one is heard opening.
    if (event->type() == QEvent::HideToParent && !selecting_ && !Panel1->isVisibleTo(this))
        plat::announce(this, QStringLiteral("Page ") + static_cast<QWidget*>(watched)->accessibleName()
                                 + QStringLiteral(" fermée"));
    return plat::TForm::eventFilter(watched, event);
}

void TMain::fit()
{
    bool shown = false;
    for (pages::TGatePage* page : allPages())
        shown = shown || (page && page->isVisibleTo(Panel1));
    const QSize panel = shown ? kPage + QSize(2, 2) : QSize(0, 0);
    Panel1->resize(panel);
    Panel1->setVisible(shown);
    const QSize client(qMax(kSelectorBar.width(), panel.width()), kSelectorBar.height() + panel.height());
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
    plat::announce(this, QStringLiteral("Page ") + page->accessibleName());
}

void TMain::OUIClick(QObject*) { select(Fonc_OUI); }
void TMain::NONClick(QObject*) { select(Fonc_NON); }
void TMain::ETClick(QObject*) { select(Fonc_ET); }
void TMain::OUClick(QObject*) { select(Fonc_OU); }
void TMain::NANDClick(QObject*) { select(Fonc_NAND); }
void TMain::NORClick(QObject*) { select(Fonc_NOR); }
void TMain::OUXClick(QObject*) { select(Fonc_OUX); }

void TMain::QuitterClick(QObject*) { close(); }
