#pragma once
// The main window: the selector bar with one button per gate kind and
// "Quitter", and the content panel that hosts the seven gate pages.

#include "pages/Gates.h"
#include "platform/Controls.h"

#include <QMargins>
#include <QMetaObject>

#include <array>
#include <vector>

class TMain : public plat::TForm {
    Q_OBJECT
public:
    explicit TMain(QWidget* owner = nullptr);

    // The selector bar, with one button per gate kind (OUI ... OUX) and then
    // "Quitter"; each gate button's click handler (OUIClick ...) shows its page.
    plat::TGroupBox* GroupBox1 = nullptr;
#define VERLANOR_SELECTOR(kind, ...) plat::TButton* kind = nullptr;
    VERLANOR_GATE_KINDS(VERLANOR_SELECTOR)
#undef VERLANOR_SELECTOR
    plat::TButton* Quitter = nullptr;
    plat::TPanel* Panel1 = nullptr;

    void FormCreate(QObject* Sender);
#define VERLANOR_SELECTOR_CLICK(kind, ...) void kind##Click(QObject* Sender);
    VERLANOR_GATE_KINDS(VERLANOR_SELECTOR_CLICK)
#undef VERLANOR_SELECTOR_CLICK
    void QuitterClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void select(pages::TGatePage* page);
    void fit();
    // The scale and place on the window's screen (plat::fitWindow), from
    // where the window stands; built again when the scale changes.
    void refit();
    void followScreen(QScreen* screen);

    bool selecting_ = false; // while select() hides the other pages
    bool built_ = false; // once every control and page exists
    bool refitting_ = false;
    QMargins frameSeen_; // the frame the last fit counted
    std::vector<QMetaObject::Connection> screenWatch_;
};

// The one main window and the page of every gate kind, set at start-up and
// kept for the whole run.
extern TMain* Main;
#define VERLANOR_PAGE_REFERENCE(kind, ...) extern TFonc_##kind* Fonc_##kind;
VERLANOR_GATE_KINDS(VERLANOR_PAGE_REFERENCE)
#undef VERLANOR_PAGE_REFERENCE

// The pages in creation order, which is the order of pages/Kinds.h.
std::array<pages::TGatePage*, pages::kKindCount> allPages();
