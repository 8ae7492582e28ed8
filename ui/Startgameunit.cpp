/*
 * Lets a person choose the colours, player types and teams of a game on two pages, and turns the
 * choice into the fields of the shared Game object. The constructor builds both pages and then
 * fills their controls from packed integers in the settings file; FormActivate adapts the controls
 * at a showing, either for a new game or for the types of the running one. Game is written only
 * when Ok is pressed, from the page in front, so Cancel leaves it untouched. The controls hold the
 * choices between showings, and StoreStartUp packs them back into the main window's settings file,
 * which therefore has to outlive this dialog.
 */
#include "ui/Startgameunit.h"

#include "board/Colours.h"
#include "board/Teams.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "ui/MainUnit.h"

#include <algorithm>
#include <string>
#include <vector>

using platform::Tr;

TStartGameForm* StartGameForm = nullptr;

namespace {


constexpr const char* Section = "StartUp";
// Two bits per colour, lowest first: playing, then computer. 185 is 128 + 32 + 16 + 8 + 1, so Red
// has 01 (playing, human), Green 10 (not playing), Yellow 11 (playing, computer) and Blue 10 (not
// playing). 185 / 256 is 0, the first team entry.
constexpr int32_t DefaultSingleState = 185;  // Red human, Yellow computer, no team
// The low two bits are the pair entry, bit 2 makes player A a computer and bit 3 player B. 8 sets
// only bit 3, with pair entry 0.
constexpr int32_t DefaultDoubleState = 8;    // Red+Yellow human against the computer
constexpr int16_t Red = 0;

// The order matters: TypeChosenIn, ItemOfType and the stored type bits all take entry 0 as human
// and entry 1 as computer.
std::vector<std::string> PlayerItems() { return {Tr("StartGame", "Human"), Tr("StartGame", "Computer")}; }
std::string Teams(size_t a, size_t b, size_t c, size_t d) {
  return platform::Fill(Tr("StartGame", "%1 vs %2"), {Colours::Pair(a, b), Colours::Pair(c, d)});
}
// Must stay in step with TeamOfTeamItem. Entry 1 puts colours 0 and 2 against 3 and 1, and the
// table gives 2 as Red's partner there.
std::vector<std::string> TeamItems() {
  return {Tr("StartGame", "No Team"), Teams(0, 2, 3, 1), Teams(0, 1, 3, 2), Teams(0, 3, 1, 2)};
}
// Red's partner for each entry of the team list, and of the pair lists.
constexpr std::array<int16_t, 4> TeamOfTeamItem = {Pegs::NoTeam, 2, 1, 3};
// Both pair lists share this index, so their rows must match: row 1 shows colours 0 and 1 in
// player A's list and 3 and 2 in player B's, with partner 1 here.
constexpr std::array<int16_t, 3> PartnerOfPairItem = {2, 1, 3};

// The main window's settings file; absent when the program could not start.
platform::TIniFile* SettingsFile() { return RovuForm ? RovuForm->IniFile.get() : nullptr; }

// A list index the tables know; anything else (an edited settings file) is
// taken as the first entry, so Ok never produces an undefined pairing.
template <size_t N>
int KnownIndex(const std::array<int16_t, N>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? index : 0;
}

// The reverse lookup, from a game's team type to the list entry. It compares the team type
// directly with the numbers of Red's partners; one that is not in the table gives entry 0.
template <size_t N>
int IndexOfTeam(const std::array<int16_t, N>& table, int16_t teamType) {
  const auto found = std::find(table.begin(), table.end(), teamType);
  return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

// A list with nothing selected counts as human, since only entry 1 means computer.
uint8_t TypeChosenIn(const platform::TComboBox* list) {
  return list->ItemIndex() == 1 ? Pegs::Computer : Pegs::Human;
}

// NotPlaying also maps to entry 1, so the list of a colour out of play shows the computer entry;
// whether the colour plays has to be read elsewhere, from its box or from the list being enabled.
int ItemOfType(uint8_t playerType) { return playerType == Pegs::Human ? 0 : 1; }

platform::TComboBox* MakeList(QWidget* parent, const std::vector<std::string>& items, int left, int top, int width) {
  auto* list = new platform::TComboBox(parent, items);
  list->SetBounds(left, top, width, 23);
  return list;
}

platform::TLabel* MakeLabel(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new platform::TLabel(parent, caption);
  label->move(left, top);
  return label;
}

}  // namespace

TStartGameForm::TStartGameForm(GameState& game) : Game(game) {
  SetCaption(Tr("StartGame", "Select Game Type"));
  SetClientSize(347, 226);
  setFont(platform::MakeFont("Comic Sans MS", 8));
  GameModes = new platform::TPageControl(this);
  GameModes->SetBounds(0, 8, 273, 217);
  CreateSinglePage();
  CreateDoublePage();
  OkButton = new platform::TControl<QPushButton>(QString::fromStdString(Tr("Dialog", "&Ok")), this);
  OkButton->SetBounds(280, 96, 65, 25);
  OkButton->setDefault(true);
  QObject::connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  CancelButton = new platform::TButton(this, Tr("Dialog", "&Cancel"), platform::TModalResult::Cancel);
  CancelButton->SetBounds(280, 128, 65, 25);
  // Has to come last, as it sets controls on both pages.
  FormCreate();
}

// Created in tab order: each colour's box followed by its list, then the teams.
void TStartGameForm::CreateSinglePage() {
  Mode1 = new platform::TTabSheet(GameModes, Tr("StartGame", "Single"));
  Label1 =
      new platform::TWrapLabel(Mode1, Tr("StartGame",
                                         "This page allows you to play a game, with one person playing for one color. "
                                         "You can team any two players up in a four player game."));
  Label1->SetBounds(8, 8, 231, 45);
  for (int16_t c = 0; c < 4; ++c) {
    auto* box = new platform::TCheckBox(Mode1, Colours::Caption(static_cast<size_t>(c)));
    box->SetBounds(48, 56 + 24 * c, 57, 17);
    box->Tag = 1;
    // The colour is captured by value, so each box keeps its own index after the loop has moved
    // on.
    box->OnClick = [this, c] { PlayingClick(c); };
    Playing[c] = box;
    Players[c] = MakeList(Mode1, PlayerItems(), 128, 56 + 24 * c, 89);
    Players[c]->SetVisible(false);
  }
  // The named members point to the same controls as the arrays; they are second names, not further
  // controls.
  RedPlaying = Playing[0];
  GreenPlaying = Playing[1];
  YellowPlaying = Playing[2];
  BluePlaying = Playing[3];
  RedPlayer = Players[0];
  GreenPlayer = Players[1];
  YellowPlayer = Players[2];
  BluePlayer = Players[3];
  // The rows above lie at 56, 80, 104 and 128, so 152 is the next step of 24.
  ComboTeam = MakeList(Mode1, TeamItems(), 48, 152, 169);
  ComboTeam->SetHint(Tr("StartGame", "Set team type"));
  ComboTeam->SetVisible(false);
}

void TStartGameForm::CreateDoublePage() {
  Mode2 = new platform::TTabSheet(GameModes, Tr("StartGame", "Double"));
  Label2 = new platform::TWrapLabel(
      Mode2, Tr("StartGame", "This page allows you to play a game, with one person playing for two colors."));
  Label2->SetBounds(8, 8, 231, 30);
  Label4 = MakeLabel(Mode2, Tr("StartGame", "Player &A:"), 8, 56);
  Label5 = MakeLabel(Mode2, Tr("StartGame", "Player &B:"), 144, 56);
  Label3 = MakeLabel(Mode2, Tr("StartGame", "vs"), 120, 72);
  DoubleGroup1 = MakeList(Mode2, {Colours::Pair(0, 2), Colours::Pair(0, 1), Colours::Pair(0, 3)}, 8, 72, 105);
  DoublePlayer1 = MakeList(Mode2, PlayerItems(), 8, 96, 89);
  DoubleGroup2 = MakeList(Mode2, {Colours::Pair(3, 1), Colours::Pair(3, 2), Colours::Pair(1, 2)},
               144, 72, 105);
  DoublePlayer2 = MakeList(Mode2, PlayerItems(), 144, 96, 89);
  Label4->setBuddy(DoubleGroup1);
  Label5->setBuddy(DoubleGroup2);
  DoubleGroup1->OnChange = [this] { DoubleGroupChange(DoubleGroup1); };
  DoubleGroup2->OnChange = [this] { DoubleGroupChange(DoubleGroup2); };
}

// The values are stored in the destructor's body, while the controls they are read from still
// exist.
TStartGameForm::~TStartGameForm() { FormDestroy(); }

// The settings are read here only, once per run; later showings start from the controls as they
// were left.
void TStartGameForm::FormCreate() {
  const platform::TIniFile* file = SettingsFile();
  const bool doublePage = file && file->ReadBool(Section, "Mode", false);
  if (doublePage) GameModes->SetActivePage(Mode2);

  const int32_t single = file ? file->ReadInteger(Section, "SingleState", DefaultSingleState) : DefaultSingleState;
  for (int16_t c = 0; c < 4; ++c) {
    // Moves this colour's two bits to the bottom. For Yellow (2) in 185, 185 >> 4 is 11, whose low
    // bits 11 mean playing and computer.
    const int32_t bits = single >> (2 * c);
    if (bits & 1) Playing[c]->SetChecked(true);
    Players[c]->SetItemIndex((bits >> 1) & 1);
  }
  KeepOneColourPlaying();  // an edited file may name none
  ComboTeam->SetItemIndex(KnownIndex(TeamOfTeamItem, single / 256));

  const int32_t pairs = file ? file->ReadInteger(Section, "DoubleState", DefaultDoubleState) : DefaultDoubleState;
  // Two bits can hold 3, but the table has three entries; KnownIndex turns 3 into 0.
  const int pair = KnownIndex(PartnerOfPairItem, pairs & 3);
  DoubleGroup1->SetItemIndex(pair);
  DoubleGroup2->SetItemIndex(pair);
  DoublePlayer1->SetItemIndex((pairs >> 2) & 1);
  DoublePlayer2->SetItemIndex((pairs >> 3) & 1);
}

// Undoes what an earlier showing for a running game hid or greyed before setting up this one. If a
// double-mode list stayed greyed, ApplyDoublePage would take its side as not playing in a new
// game.
void TStartGameForm::FormActivate() {
  Mode1->SetTabVisible(true);
  Mode2->SetTabVisible(true);
  for (platform::TComboBox* list : {DoubleGroup1, DoubleGroup2, DoublePlayer1, DoublePlayer2, ComboTeam}) {
    list->SetEnabled(true);
  }
  if (!TypesOnly) {
    SetCaption(Tr("StartGame", "Select Game Type"));
    // A Player Types showing after game over found no colour in play.
    KeepOneColourPlaying();
    // Also enables the colour boxes that ShowRunningSingleGame greyed, and must follow
    // KeepOneColourPlaying so that a colour ticked there is counted.
    ManageClick();
  } else {
    SetCaption(Tr("StartGame", "Select Player Types"));
    if (Game.DoubleMode) {
      ShowRunningDoubleGame();
    } else {
      ShowRunningSingleGame();
    }
  }
  GameModes->SetFocus();
}

// Only the types can change: the colours, teams and pairs are shown but fixed.
void TStartGameForm::ShowRunningSingleGame() {
  GameModes->SetActivePage(Mode1);
  Mode2->SetTabVisible(false);
  for (int16_t c = 0; c < 4; ++c) Playing[c]->SetChecked(Game.PlayerTypes[c] != Pegs::NotPlaying);
  // A separate loop, because ManageClick enables every box: the greying has to come after the last
  // change of a tick.
  for (int16_t c = 0; c < 4; ++c) {
    Playing[c]->SetEnabled(false);
    Players[c]->SetItemIndex(ItemOfType(Game.PlayerTypes[c]));
  }
  // The team list shows only with four colours ticked; with fewer there is no team to display.
  if (ComboTeam->Visible()) {
    ComboTeam->SetItemIndex(IndexOfTeam(TeamOfTeamItem, Game.TeamType));
    ComboTeam->SetEnabled(false);
  }
}

void TStartGameForm::ShowRunningDoubleGame() {
  GameModes->SetActivePage(Mode2);
  Mode1->SetTabVisible(false);
  const int pair = IndexOfTeam(PartnerOfPairItem, Game.TeamType);
  for (platform::TComboBox* list : {DoubleGroup1, DoubleGroup2}) {
    list->SetItemIndex(pair);
    list->SetEnabled(false);
  }
  // A side that has finished keeps its list, greyed.
  auto showSide = [](platform::TComboBox* list, uint8_t playerType) {
    // The two colours of a side get the same type in ApplyDoublePage, so one colour of each side
    // is enough to read it back.
    list->SetItemIndex(ItemOfType(playerType));
    list->SetEnabled(playerType != Pegs::NotPlaying);
  };
  showSide(DoublePlayer1, Game.PlayerTypes[Red]);
  showSide(DoublePlayer2, Game.PlayerTypes[Pegs::OpposingColor(Game, Red)]);
}

bool TStartGameForm::AnyColourPlaying() const {
  return std::any_of(Playing.begin(), Playing.end(), [](const platform::TCheckBox* box) { return box->Checked(); });
}

// A game without a colour would have no counters, no turn and no end.
void TStartGameForm::KeepOneColourPlaying() {
  if (!AnyColourPlaying()) RedPlaying->SetChecked(true);
}

// The last playing colour cannot be unchecked; teams need all four colours.
void TStartGameForm::ManageClick() {
  int checked = 0;
  platform::TCheckBox* lastChecked = nullptr;
  for (platform::TCheckBox* box : Playing) {
    box->SetEnabled(true);
    if (box->Checked()) {
      ++checked;
      lastChecked = box;
    }
  }
  // With exactly one box ticked, greying it keeps the count from reaching zero by a click.
  if (checked == 1) lastChecked->SetEnabled(false);
  ComboTeam->SetVisible(checked == 4);
}

void TStartGameForm::PlayingClick(int16_t color) {
  ManageClick();
  Players[color]->SetVisible(Playing[color]->Checked());
}

// Player B's pair is always the complement of player A's.
void TStartGameForm::DoubleGroupChange(platform::TComboBox* changed) {
  // Row n of one list is the complement of row n of the other, so copying the index is enough.
  platform::TComboBox* other = changed == DoubleGroup1 ? DoubleGroup2 : DoubleGroup1;
  other->SetItemIndex(changed->ItemIndex());
}

void TStartGameForm::OkButtonClick() {
  if (GameModes->ActivePage() == Mode1) {
    if (!AnyColourPlaying()) return;  // nothing to play: the dialog stays open
    ApplySinglePage();
  } else {
    ApplyDoublePage();
  }
  CloseWith(platform::TModalResult::Ok);
}

void TStartGameForm::ApplySinglePage() {
  // Clears all four first, so that a colour whose box is not ticked ends up out of play.
  Game.PlayerTypes.fill(Pegs::NotPlaying);
  Game.DoubleMode = 0;
  for (int16_t c = 0; c < 4; ++c) {
    if (Playing[c]->Checked()) Game.PlayerTypes[c] = TypeChosenIn(Players[c]);
  }
  if (TypesOnly) return;  // the running game keeps its teams
  // A hidden team list may still hold an entry chosen earlier with four colours ticked; it must
  // not make a team in a smaller game.
  const int16_t partner = ComboTeam->Visible() ? TeamOfTeamItem[KnownIndex(TeamOfTeamItem, ComboTeam->ItemIndex())]
                                               : Pegs::NoTeam;
  Game.TeamType = Pegs::TeamOf(Red, partner);
}

void TStartGameForm::ApplyDoublePage() {
  Game.DoubleMode = 1;
  const int16_t partner = PartnerOfPairItem[KnownIndex(PartnerOfPairItem, DoubleGroup1->ItemIndex())];
  // Set before OpposingColor and Partner are called, since both are given the game to work out the
  // sides. With pair entry 1, Red and Green form side A, leaving Yellow and Blue for side B.
  Game.TeamType = Pegs::TeamOf(Red, partner);
  const int16_t sideB = Pegs::OpposingColor(Game, Red);
  // A side that has left play (its list greyed) stays out of it.
  auto typeOf = [](const platform::TComboBox* list) {
    return list->Enabled() ? TypeChosenIn(list) : uint8_t{Pegs::NotPlaying};
  };
  Game.PlayerTypes[Red] = Game.PlayerTypes[partner] = typeOf(DoublePlayer1);
  Game.PlayerTypes[sideB] = Game.PlayerTypes[Pegs::Partner(Game, sideB)] = typeOf(DoublePlayer2);
}

// The inverse of the unpacking in FormCreate. The colours fill bits 0 to 7, at most 255, so the
// team entry times 256 never overlaps them: 185 with team entry 2 gives 697, and 697 / 256 is 2
// again. The type of an unticked colour is kept too.
int32_t TStartGameForm::SingleState() const {
  int32_t state = 0;
  for (int16_t c = 0; c < 4; ++c) {
    if (Playing[c]->Checked()) state |= 1 << (2 * c);
    if (Players[c]->ItemIndex() == 1) state |= 2 << (2 * c);
  }
  return state + KnownIndex(TeamOfTeamItem, ComboTeam->ItemIndex()) * 256;
}

// Pair entry 1 with a computer as player A and a human as player B gives 1 | 4 = 5, which
// FormCreate splits back into the same three choices.
int32_t TStartGameForm::DoubleState() const {
  return KnownIndex(PartnerOfPairItem, DoubleGroup1->ItemIndex()) | (DoublePlayer1->ItemIndex() == 1 ? 4 : 0) |
         (DoublePlayer2->ItemIndex() == 1 ? 8 : 0);
}

void TStartGameForm::FormDestroy() { StoreStartUp(); }

// Called at start-up before the settings baseline is marked, and again on destruction. Both calls
// must pack the same way, or an unchanged choice would look changed at the end.
void TStartGameForm::StoreStartUp() {
  platform::TIniFile* file = SettingsFile();
  if (!file) return;
  file->WriteBool(Section, "Mode", GameModes->ActivePage() == Mode2);
  file->WriteInteger(Section, "SingleState", SingleState());
  file->WriteInteger(Section, "DoubleState", DoubleState());
}
