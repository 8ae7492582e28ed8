// The main window: the board with its counters, the die, the throws in hand,
// the player to move, the winners panel, the logo with the automation switch,
// the menus and the automation timer. Chief header of the window unit.
#pragma once

#include "board/GameState.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/IniFile.h"
#include "play/History.h"
#include "play/Interface.h"
#include "play/Sounds.h"
#include "settings/Settings.h"
#include "ui/BoardView.h"
#include "ui/GameView.h"
#include "ui/Keyboard.h"
#include "ui/MoveListDock.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  QAction* ContinueGame;
  QMenu* RecentMenu;
  QAction* Save;
  QAction* SaveAs;
  QAction* TakeBack;
  QAction* Redo;
  QAction* ShowMoveList;
  QAction* ShowStatistics;
  QAction* ResetGame;
  QAction* ExitProg;
  QMenu* OptionsMenu;
  QAction* ChangeType;
  QAction* AutoDiceOptions;
  QAction* ComputersLevel;
  QAction* GameOptions;
  QAction* DisplayOptions;
  QAction* MenuAuto;
  QAction* ShowNumbers;
  QAction* DumbWList;
  QMenu* HelpMenu;
  QAction* Suggest;
  QAction* ReviewGame;
  QAction* TodaysTips;
  QAction* Handbook;
  QAction* FullScreen;  // F11, in no menu
  QAction* About;

  // The game the window shows and plays: every click, key and command goes
  // to the engine with it, and the window draws it.
  GameState Game;
  // The file of the current saved game; empty when there is none.
  std::string GameFileName;
  // The saved games last saved or loaded, the latest first ([Recent] in the settings).
  std::vector<std::string> RecentFiles;
  // The game as it was last saved, loaded or set up, to tell whether it changed.
  GameState SavedGame;
  // Every step of the game so far: take back, redo and the move list read it.
  History::GameHistory GameRecord;
  // The move list beside the board, and the entry of GameRecord whose
  // position it shows instead of the game while a replay runs.
  MoveListDock* MoveList = nullptr;
  std::optional<size_t> Replaying;
  // The settings file, open from start-up to program end; the new-game dialog
  // keeps its own section in it too.
  std::unique_ptr<platform::TIniFile> IniFile;

  // While set, activation does not bring the start-up tips: a file named on
  // the command line is being opened, and its questions come first.
  bool HoldTips = false;
  // "&Save", "&Player Types..." and "Auto Throw &Dice..." are available, by
  // menu and by shortcut, exactly while a game is in progress.
  void ShowGameCommands();

  // The one entry of every play input (a click on the board, the die, a
  // counter or the frame, SPACE, a timer tick, Enter on the focused square)
  // as the square it was on (NoPosition: none): one step for the player to
  // move, drawn, then the timer is armed exactly when the next step is
  // automatic.
  void ProcessClick(int16_t square);
  // A press at a point of the client area: the board maps it to its square.
  void ClickAt(int x, int y);
  // The next step runs by itself: the automation is on and due.
  bool NextStepAutomatic() const;
  // Arms the timer exactly when the next step runs by itself, and says in the
  // status line what comes next.
  void ArmAutomation();
  // [Options] ClassicAutomation: only the player's steps arm the automation,
  // a menu stops it, and the toggle shows whether it runs.
  bool ClassicAutomation() const { return Settings.ClassicAutomation != 0; }
  // What a command that set up or changed a game does to the automation.
  void AutomationAfterCommand();
  void ShowStatus();
  // The result window of a game that has just ended.
  void ShowResult();
  // Draws the game as it stands (what changed since it was last drawn).
  void ShowGame();
  // Draws a game that has just been set up or loaded, panels and all; its
  // history begins now, or is the one it was loaded with.
  void ShowNewGame(std::optional<History::GameHistory> record = std::nullopt);
  // The rules in force follow the settings, which the dialogs change.
  void TakeRulesFromSettings() { Game.Rules = RulesOf(Settings); }
  // The board drawn as large as the window, or the window as designed at a
  // fixed size ([Display] ScaleBoard): what the options' switch calls.
  void SetBoardScaling(bool on);
  // How the window's players play a step.
  Interface::StepOptions StepOptions();

  // What draws the game; there once the pictures are loaded.
  std::unique_ptr<Pegs::BoardView> BoardView;
  std::unique_ptr<Dice::DieView> DieView;
  std::unique_ptr<Dice::ThrowsView> ThrowsView;
  std::unique_ptr<Interface::PanelView> PanelView;
  std::unique_ptr<KeyboardPlay> Keyboard;

  void FormCreate();
  void FormActivate();
  void FormDestroy();
  // Puts "Skills", "Options" and "Display" into IniFile, in memory; FormDestroy writes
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
  // True when the game was written as a saved game.
  bool SaveClick();
  bool SaveAsClick();
  // The game the window was closed during, kept for the next run: written
  // once the window may close, and brought back by Continue Last Game.
  void KeepGameForLater();
  bool CanContinue() const;
  void ContinueClick();
  void ReadRecentFiles();
  void StoreRecentFiles();
  void RememberRecentFile(const std::string& fileName);
  void ShowRecentFiles();
  void TakeBackClick();
  void RedoClick();
  void ShowMoveListClick();
  // Shows the game as it stood after an entry of its history, read-only,
  // with that step's move; leaving shows the game as it stands.
  void ReplayAt(size_t entry);
  void LeaveReplay();
  void SetMoveListShown(bool shown);
  // The players' statistics: a game that has just ended is counted once
  // (one replayed, reviewed or loaded finished never is), and the
  // Statistics window shows them.
  void CountFinishedGame();
  void StatisticsClick();
  void ResetGameClick();
  void ExitProgClick();
  // A game in progress differs from the one last saved, loaded or set up.
  bool GameChanged();
  // Asks whether to save a changed game before it is set aside: true to go on
  // (saved, or discarded), false to keep it (cancelled, or not saved).
  bool MaySetGameAside();
  void ChangeTypeClick();
  void AutoDiceOptionsClick();
  void ComputersLevelClick();
  void GameOptionsClick();
  void DisplayOptionsClick();
  void MenuAutoClick();
  void StopForMenu();
  void ClassicAutomationClick();
  void ShowNumbersClick();
  void DumbWListClick();
  void SuggestClick();
  // Each decision of the game's people scored against the computer's best
  // move: much worse ones marked in the move list, a summary per player.
  void ReviewClick();
  void TodaysTipsClick();
  void HandbookClick();
  void FullScreenClick();  // F11, in and out of full screen
  void AboutClick();
  // Input.
  void TimerTimer();
  void AutomationClick();
  void KeyDown(int key);
  void ThrowsPictureClick(platform::TMouseButton button, int x, int y);

 private:
  void CreateControls();
  void CreateWinnersPanel();
  void CreateMenus();
  void ConnectInput();
  bool LoadPictures();
  void LoadDecorations();
  WindowSettingHooks SettingHooks();
  // The window's size and scaling from the settings, and back.
  void ApplyDisplaySettings();
  void KeepDisplaySettings();
  // Sounds and the board's look as the display options have them.
  void ApplyPlayerAids();
  void PlaySounds(const std::vector<Pegs::GameSound>& sounds);

  std::optional<Dice::ThrowResult> RollDie();
  // A replay ends without drawing (what ends it draws the game).
  void EndReplay();
  // A move taken back or redone: drawn, and the automation as the game now wants it.
  void ShowTakenBack();
  // The colour-split question, with the colour to move's counters pictured.
  Interface::SplitAnswer AskColourSplit(const Interface::SplitQuestion& question);

  bool spaceRunning_ = false;  // a SPACE step is under way
  bool timerHeld_ = false;     // the timer ran when the current hold began
  bool escaped_ = false;       // Esc stopped the automation until the player's next step
  bool tipsOffered_ = false;   // the start-up tips come once per run
  bool moveListPlaced_ = false;  // the move list of the settings opens with the window
};

extern TRovuForm* RovuForm;
