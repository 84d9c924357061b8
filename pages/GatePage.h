#pragma once
// The gate page: one implementation that builds and runs the page of any gate
// kind from that kind's table. A page is a borderless window of 909×580 that
// the main window hosts; it starts hidden.

#include "pages/GateTable.h"
#include "platform/Controls.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace pages {

// Makes the pictures built into the program (switches, lamp, symbols, icon)
// available as Qt resources under ":/pictures/".
void ensureBuiltInPictures();

class TGatePage : public plat::TForm {
    Q_OBJECT
public:
    TGatePage(const GateTable& table, QWidget* owner);

    const GateTable& table() const { return table_; }
    int inputs() const { return int(table_.pictures.size()); }

    // The page reset: switch and lamp pictures from the picture files, switch
    // states at rest, truth-table entries emptied in fuchsia.
    void FormCreate(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender); // two-input pages only
    void BitBtn1Click(QObject* Sender);      // "Vérification"
    void BitBtn2Click(QObject* Sender);      // "Annuler"
    void BitBtn3Click(QObject* Sender);      // "Effacer tout"

    plat::TSpeedButton* SpeedButton1 = nullptr;
    plat::TSpeedButton* SpeedButton2 = nullptr;
    plat::TImage* Image1 = nullptr;
    plat::TBitBtn* BitBtn1 = nullptr;
    plat::TBitBtn* BitBtn2 = nullptr;
    plat::TBitBtn* BitBtn3 = nullptr;
    plat::TGroupBox* GroupBox1 = nullptr;
    plat::TGroupBox* GroupBox2 = nullptr;
    plat::TImage* Image2 = nullptr;
    std::vector<plat::TEdit*> Edits; // Edit1 ... in row order

    // Every picture file name the pages read, in order (for tests and tracing).
    static void setReadObserver(std::function<void(const QString&)> observer);

protected:
    void rescaled() override;

private:
    void buildCircuit();
    void buildTruthTable();
    void buildSymbolBox();
    void placeMarks(); // the symbol box's bars and ring, over what they mark
    plat::TLabel* addText(QWidget* parent, const Text& text, int dy = 0); // notation, shown as it is
    plat::TLabel* addText(QWidget* parent, const Text& text, const QString& shown, int dy = 0);
    QString translated(const char* text) const; // one of the table's texts, in its kind's context
    static QString lampSaid(bool lit);
    void clickSwitch(int index);
    void takeLampStep(const LampStep& step, const std::uint8_t* other);
    void showLamp(const char* fileName); // the picture and what a screen reader says of it
    void describeSwitches();             // tells each switch's state to screen readers
    void announceCircuit(const QString& what); // speaks `what`, then the lamp's state
    QImage readPicture(const char* fileName);

    const GateTable& table_;
    std::vector<std::pair<plat::TLabel*, const Text*>> marks_; // the symbol box's bars and ring
};

} // namespace pages

namespace pages {

// The page class of one gate kind: the one page built from that kind's table.
template <const GateTable& (*Table)()>
class TPage : public TGatePage {
public:
    explicit TPage(QWidget* owner = nullptr) : TGatePage(Table(), owner) {}
};

} // namespace pages
