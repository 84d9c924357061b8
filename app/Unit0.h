#pragma once
// The main window: the selector bar with one button per gate kind and
// "Quitter", and the content panel that hosts the seven gate pages.

#include "pages/ET.h"
#include "pages/NAND.h"
#include "pages/NON.h"
#include "pages/NOR.h"
#include "pages/OU.h"
#include "pages/OUI.h"
#include "pages/OUX.h"
#include "platform/Controls.h"

#include <array>

class TMain : public plat::TForm {
    Q_OBJECT
public:
    explicit TMain(QWidget* owner = nullptr);

    plat::TGroupBox* GroupBox1 = nullptr;
    plat::TButton* OUI = nullptr;
    plat::TButton* NON = nullptr;
    plat::TButton* ET = nullptr;
    plat::TButton* OU = nullptr;
    plat::TButton* OUX = nullptr;
    plat::TButton* Quitter = nullptr;
    plat::TButton* NAND = nullptr;
    plat::TButton* NOR = nullptr;
    plat::TPanel* Panel1 = nullptr;

    void FormCreate(QObject* Sender);
    void OUIClick(QObject* Sender);
    void NONClick(QObject* Sender);
    void ETClick(QObject* Sender);
    void OUClick(QObject* Sender);
    void NANDClick(QObject* Sender);
    void NORClick(QObject* Sender);
    void OUXClick(QObject* Sender);
    void QuitterClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(pages::TGatePage* page);
    void fit();

    bool selecting_ = false; // while select() hides the other pages
};

// The one main window and the page of every gate kind, set at start-up and
// kept for the whole run.
extern TMain* Main;
extern TFonc_OUI* Fonc_OUI;
extern TFonc_NON* Fonc_NON;
extern TFonc_ET* Fonc_ET;
extern TFonc_OU* Fonc_OU;
extern TFonc_NAND* Fonc_NAND;
extern TFonc_NOR* Fonc_NOR;
extern TFonc_OUX* Fonc_OUX;

// The pages in creation order: OUI, NON, ET, OU, NAND, NOR, OUX.
std::array<pages::TGatePage*, 7> allPages();
