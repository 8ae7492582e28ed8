// A game that goes on by itself: it starts with New Game, holds still behind
// every question and dialog and goes on after it, follows a change of player
// types, and ends in the result window.
#include "WindowGame.h"

#include "dialogs/Resultunit.h"
#include "support/Scripted.h"
#include "ui/Startgameunit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace windowtest;
using platform::TModalResult;

class PlayFlow : public WindowGame {
 protected:
  void SetUp() override {
    WindowGame::SetUp();
    Settings.Playing = 1;
    Settings.AutoComputer = 1;
    Settings.AutoCheckComputer = 1;
    Settings.AutoShowAutoDice = 0;
  }
  // The new-game dialog closed with Ok over these player types.
  void NewGameOfTypes(std::array<uint8_t, 4> types) {
    Scripted.Driver = [types](platform::TDialog& shown) {
      if (&shown != StartGameForm) return TModalResult::Cancel;
      StartGameForm->GameModes->setCurrentIndex(0);
      for (size_t c = 0; c < 4; ++c) {
        StartGameForm->Playing[c]->setChecked(types[c] != N);
        StartGameForm->Players[c]->SetItemIndex(types[c] == C ? 1 : 0);
      }
      StartGameForm->OkButton->click();
      return TModalResult::None;
    };
    form->NewGameClick();
    Scripted.Driver = nullptr;
  }
  // Red made a computer in Player Types.
  void RedTurnedComputer() {
    Scripted.Driver = [](platform::TDialog& shown) {
      if (&shown != StartGameForm) return TModalResult::Cancel;
      StartGameForm->Players[0]->SetItemIndex(1);
      StartGameForm->OkButton->click();
      return TModalResult::None;
    };
    form->ChangeTypeClick();
    Scripted.Driver = nullptr;
  }
  // Timer ticks while something is shown: none may play.
  void TicksBehind() {
    const GameState before = form->Game;
    for (int i = 0; i < 3; ++i) form->Timer->OnTimer();
    playedBehind = playedBehind || !(form->Game == before) || form->Timer->Enabled();
  }
  bool playedBehind = false;
};

TEST_F(PlayFlow, ANewGameWhoseFirstColourIsAComputerStartsAtOnce) {
  NewGameOfTypes({C, H, N, N});
  ASSERT_TRUE(form->Game.GameInProgress);
  EXPECT_TRUE(form->Timer->Enabled()) << "nobody needs to press anything";
  NewGameOfTypes({H, C, N, N});
  EXPECT_FALSE(form->Timer->Enabled()) << "the person throws first";
}

TEST_F(PlayFlow, NothingPlaysBehindAQuestionOrADialogAndPlayGoesOnAfter) {
  struct Row {
    const char* Name;
    std::function<void()> Open;
  };
  const std::vector<Row> rows = {
      {"save question", [this] { form->NewGameClick(); }},
      {"reset question", [this] { form->ResetGameClick(); }},
      {"file dialog", [this] { form->SaveAsClick(); }},
      {"player types", [this] { form->ChangeTypeClick(); }},
      {"automatic throws", [this] { form->AutoDiceOptionsClick(); }},
      {"strength", [this] { form->ComputersLevelClick(); }},
      {"game options", [this] { form->GameOptionsClick(); }},
      {"suggestion", [this] { form->SuggestClick(); }},
      {"tips", [this] { form->TodaysTipsClick(); }},
      {"about", [this] { form->AboutClick(); }},
  };
  NewGameOfTypes({C, C, C, C});
  form->Timer->OnTimer();  // a throw: the game has changed, so the save question comes
  platform::script::SetMessageResponder([this](const platform::ShownMessage& message) {
    TicksBehind();
    return message.Buttons == platform::MsgButtons::Ok ? TModalResult::Ok
           : message.Buttons == platform::MsgButtons::YesNo ? TModalResult::No
                                                             : TModalResult::Cancel;
  });
  platform::script::SetFileDialogResponder([this](const platform::FileDialogRequest&) {
    TicksBehind();
    return std::optional<platform::FileDialogAnswer>{};
  });
  Scripted.Driver = [this](platform::TDialog&) {
    TicksBehind();
    return TModalResult::Cancel;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    playedBehind = false;
    ASSERT_TRUE(form->Timer->Enabled());
    row.Open();
    EXPECT_FALSE(playedBehind);
    EXPECT_TRUE(form->Timer->Enabled()) << "closed, it plays on";
  }
}

TEST_F(PlayFlow, ClosingAMenuHoweverItClosesLetsPlayGoOn) {
  NewGameOfTypes({C, C, N, N});
  ASSERT_TRUE(form->Timer->Enabled());
  emit form->OptionsMenu->aboutToShow();
  TicksBehind();
  emit form->OptionsMenu->aboutToHide();
  EXPECT_FALSE(playedBehind);
  EXPECT_TRUE(form->Timer->Enabled());
}

TEST_F(PlayFlow, AColourTurnedComputerThrowsAsInANewGame) {
  NewGameOfTypes({H, C, N, N});
  ASSERT_EQ(form->Game.AutoThrow[R], 0);
  RedTurnedComputer();
  EXPECT_EQ(form->Game.PlayerTypes[R], C);
  EXPECT_EQ(form->Game.AutoThrow[R], 1);
  EXPECT_TRUE(form->Timer->Enabled()) << "Red's throw is now the computer's";
}

// The automation as it first was: a new game waits for the player's first
// step, the toggle takes one and shows whether the timer runs, a menu stops
// it until the next step, and a colour turned computer keeps its die.
TEST_F(PlayFlow, ClassicAutomationGivesTheFirstBehaviourBack) {
  Settings.ClassicAutomation = 1;
  form->Timer->OnTimer();  // with no game the first tick stops the timer
  ASSERT_FALSE(form->Timer->Enabled());
  NewGameOfTypes({C, H, N, N});
  ASSERT_TRUE(form->Game.GameInProgress);
  EXPECT_FALSE(form->Timer->Enabled()) << "the game waits for the player's first step";

  const GameState before = form->Game;
  form->Automation->SetDown(true);
  form->AutomationClick();
  EXPECT_FALSE(form->Game == before) << "the toggle takes a step at once";
  EXPECT_EQ(form->Automation->Down(), form->Timer->Enabled());

  form->Timer->SetEnabled(true);
  emit form->OptionsMenu->aboutToShow();
  emit form->OptionsMenu->aboutToHide();
  EXPECT_FALSE(form->Timer->Enabled()) << "a menu stops it until the next step";
  EXPECT_FALSE(form->Automation->Down());

  NewGameOfTypes({H, C, N, N});
  RedTurnedComputer();
  EXPECT_EQ(form->Game.PlayerTypes[R], C);
  EXPECT_EQ(form->Game.AutoThrow[R], 0) << "its die stays the person's";
}

// The key that closed a dialog was the dialog's: the window does not throw.
TEST_F(PlayFlow, TheKeyThatClosedADialogIsNotActedOnAgain) {
  NewGameOfTypes({H, C, N, N});
  const GameState before = form->Game;
  Scripted.Driver = [](platform::TDialog& shown) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    enter.setTimestamp(1000);
    QCoreApplication::sendEvent(&shown, &enter);
    return TModalResult::Ok;
  };
  form->AboutClick();
  for (const unsigned long time : {1000ul, 2000ul}) {
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    again.setTimestamp(time);
    QCoreApplication::sendEvent(form, &again);
    EXPECT_EQ(form->Game.Die.ThrowsPending == 0, time == 2000ul) << "a later press is the player's";
  }
  EXPECT_NE(form->Game, before);
}

// A person against one computer that finishes first: the game ends there and
// the result window shows it; PlayOut gives the old end back.
TEST_F(PlayFlow, ASettledGameEndsInTheResultWindow) {
  for (const uint8_t playOut : {0, 1}) {
    SCOPED_TRACE(playOut ? "played out" : "settled");
    Settings.PlayOut = playOut;
    NewGame({H, C, N, N});
    PegsAt(G, {Centre, Centre, Centre, Pegs::HomeCell(G, 4)});
    form->Game.CurrentColor = G;
    Dice::Add(form->Game, 1);
    Dice::CancelThrows(form->Game);
    std::string heading;
    Scripted.Driver = [&heading](platform::TDialog& shown) {
      if (&shown == ResultForm) heading = ResultForm->Heading->Caption();
      return TModalResult::Ok;
    };
    Scripted.ModalsShown.clear();
    Tick();
    Tick();
    EXPECT_EQ(form->Game.GameInProgress, playOut == 1);
    if (playOut) {
      EXPECT_TRUE(Scripted.ModalsShown.empty());
      continue;
    }
    EXPECT_EQ(Scripted.ModalsShown, std::vector<std::string>{"Game Over"});
    EXPECT_EQ(heading, "Green wins.");
    EXPECT_EQ(form->PlayerType->Caption(), "GAME OVER");
    const auto rows = ResultForm->FigureRows();
    ASSERT_EQ(rows.size(), 3u) << "a heading, then Green and Red";
    EXPECT_EQ(rows[1][0], "Green");
    EXPECT_EQ(rows[1][1], "1") << "one move";
  }
}

}  // namespace
