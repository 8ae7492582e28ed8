// The main window: the board with its counters, the die, the throws in hand,
// the player to move, the winners panel, the logo with the automation switch,
// the menus and the automation timer. Chief header of the window unit.
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/IniFile.h"
#include "settings/Settings.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <functional>
#include <memory>
#include <string>

class TRovuForm : public platform::TMainForm {
 public:
  // Builds the window and runs FormCreate. When a picture cannot be loaded
  // the player is told, the program is asked to end and IniFile stays empty.
  TRovuForm();
  ~TRovuForm() override;

  // Controls, from the bottom of the pile to the top.
  platform::TBevel* LogoBevel;
  platform::TBevel* BoardBevel;
  platform::TImage* HomeImage;
  platform::TImage* RovuBoard;
  platform::TBevel* DiceBevel;
  platform::TImage* DiceImage;
  platform::TBevel* MovesListBevel;
  platform::TImage* MovesListImage;
  platform::TLabel* Label2;
  platform::TShape* Hilight;
  platform::TImage* CurPlayerImage;
  platform::TLabel* Label1;
  platform::TLabel* PlayerType;
  platform::TLabel* Note;
  platform::TSpeedButton* Automation;
  platform::TImage* Logo;
  platform::TGroupBox* GroupWinners;
  platform::TLabel* First;
  platform::TLabel* Second;
  platform::TLabel* Third;
  platform::TLabel* Fourth;
  platform::TImage* Winner1;
  platform::TImage* Winner2;
  platform::TImage* Winner3;
  platform::TImage* Winner4;

  platform::TTimer* Timer;

  // Menus and their items.
  QMenu* GameMenu;
  QAction* NewGame;
  QAction* Load;
  QAction* Save;
  QAction* SaveAs;
  QAction* ResetGame;
  QAction* ExitProg;
  QMenu* OptionsMenu;
  QAction* ChangeType;
  QAction* AutoDiceOptions;
  QAction* ComputersLevel;
  QAction* GameOptions;
  QAction* MenuAuto;
  QAction* ShowNumbers;
  QAction* DumbWList;
  QMenu* HelpMenu;
  QAction* Suggest;
  QAction* TodaysTips;
  QAction* About;

  // The file of the current saved game; empty when there is none.
  std::string GameFileName;
  // The settings file, open from start-up to program end; the new-game dialog
  // keeps its own section in it too.
  std::unique_ptr<platform::TIniFile> IniFile;

  // While set, activation does not bring the start-up tips: a file named on
  // the command line is being opened, and its questions come first.
  bool HoldTips = false;
  // "&Save", "&Player Types..." and "Auto Throw &Dice..." are available, by
  // menu and by shortcut, exactly while a game is in progress.
  void ShowGameCommands();

  void FormCreate();
  void FormActivate();
  void FormDestroy();
  // Puts "Skills" and "Options" into IniFile, in memory; FormDestroy writes
  // them to disk with the new-game dialog's section, in one go.
  void StoreSettings();

  // Menu opening.
  void GameMenuClick();
  void OptionsMenuClick();
  void HelpMenuClick();
  // Menu commands.
  void NewGameClick();
  void LoadClick();
  // What Load does once a file is chosen; also opens a file named on the
  // command line. True when the file was loaded.
  bool LoadFile(const std::string& fileName, bool rulesOnly);
  void SaveClick();
  void SaveAsClick();
  void ResetGameClick();
  void ExitProgClick();
  void ChangeTypeClick();
  void AutoDiceOptionsClick();
  void ComputersLevelClick();
  void GameOptionsClick();
  void MenuAutoClick();
  void ShowNumbersClick();
  void DumbWListClick();
  void SuggestClick();
  void TodaysTipsClick();
  void AboutClick();
  // Input.
  void TimerTimer();
  void AutomationClick();
  void KeyDown(int key);

 private:
  void CreateControls();
  void CreateWinnersPanel();
  void CreateMenus();
  void ConnectInput();
  bool LoadPictures();
  void LoadDecorations();
  WindowSettingHooks SettingHooks();
  // Shows a dialog with the automation held still meanwhile.
  void WithTimerPaused(const std::function<void()>& showDialog);

  bool spaceRunning_ = false;  // a SPACE step is under way
  bool tipsOffered_ = false;   // the start-up tips come once per run
};

extern TRovuForm* RovuForm;
