// The new-game dialog: who plays which colour, teams and double mode. It keeps
// its choices between runs in the "StartUp" section of the settings file.
#pragma once

#include "board/GameState.h"

#include "platform/Controls.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <QPushButton>

#include <array>
#include <cstdint>

class TStartGameForm : public platform::TDialog {
 public:
  // The dialog chooses the players, teams and pairs of `game`.
  explicit TStartGameForm(GameState& game);
  ~TStartGameForm() override;

  GameState& Game;

  // Set before each showing: true for "Player Types" (the running game's
  // types only), false for a new game.
  bool TypesOnly = false;

  platform::TPageControl* GameModes;
  platform::TTabSheet* Mode1;  // "Single": one colour per person
  platform::TWrapLabel* Label1;
  platform::TCheckBox* RedPlaying;
  platform::TComboBox* RedPlayer;
  platform::TCheckBox* GreenPlaying;
  platform::TComboBox* GreenPlayer;
  platform::TCheckBox* YellowPlaying;
  platform::TComboBox* YellowPlayer;
  platform::TCheckBox* BluePlaying;
  platform::TComboBox* BluePlayer;
  platform::TComboBox* ComboTeam;
  platform::TTabSheet* Mode2;  // "Double": one person per pair of colours
  platform::TWrapLabel* Label2;
  platform::TLabel* Label4;
  platform::TLabel* Label5;
  platform::TLabel* Label3;
  platform::TComboBox* DoubleGroup1;
  platform::TComboBox* DoublePlayer1;
  platform::TComboBox* DoubleGroup2;
  platform::TComboBox* DoublePlayer2;
  platform::TControl<QPushButton>* OkButton;
  platform::TButton* CancelButton;

  // Colour boxes and player lists by colour index.
  std::array<platform::TCheckBox*, 4> Playing{};
  std::array<platform::TComboBox*, 4> Players{};

  void FormCreate();
  void FormActivate() override;
  void FormDestroy();
  // Puts the "StartUp" section into the main window's settings file, which
  // writes it to disk with the rest at program end.
  void StoreStartUp();
  void ManageClick();
  void PlayingClick(int16_t color);
  void DoubleGroupChange(platform::TComboBox* changed);
  void OkButtonClick();

  // The "StartUp" values packed from the controls as they stand.
  int32_t SingleState() const;
  int32_t DoubleState() const;

 private:
  void CreateSinglePage();
  void CreateDoublePage();
  bool AnyColourPlaying() const;
  void KeepOneColourPlaying();
  void ShowRunningSingleGame();
  void ShowRunningDoubleGame();
  void ApplySinglePage();
  void ApplyDoublePage();
};

extern TStartGameForm* StartGameForm;
