// Before New Game, Load, Reset and closing the window set a changed game
// aside, the player is asked whether to save it: Save, Discard or Cancel.
#include "WindowGame.h"

#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "support/GameFixture.h"
#include "ui/Startgameunit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace windowtest;
using platform::TModalResult;

const char* const Question = "Save the changes to the game in progress?";

class SaveQuestion : public WindowGame {
 protected:
  void SetUp() override {
    WindowGame::SetUp();
    Settings.Playing = 0;
    Settings.AutoShowAutoDice = 0;
    Settings.ProbOfSix = 0;  // one throw, then values in hand
    // The new-game dialog is closed with Ok; every other dialog is cancelled.
    Scripted.Driver = [](platform::TDialog& shown) {
      if (&shown == StartGameForm) StartGameForm->OkButton->click();
      return TModalResult::None;
    };
  }

  // A game started with New Game and then changed by a throw.
  void StartChangedGame() {
    form->NewGameClick();
    ASSERT_TRUE(form->Game.GameInProgress);
    EXPECT_FALSE(form->GameChanged()) << "a new game untouched";
    Space();
    ASSERT_TRUE(form->GameChanged());
    Scripted.ModalsShown.clear();
    platform::script::ClearShownMessages();
  }

  size_t QuestionsAsked() const {
    return static_cast<size_t>(std::count_if(Scripted.Messages().begin(), Scripted.Messages().end(),
                                             [](const platform::ShownMessage& m) { return m.Text == Question; }));
  }
  bool NewGameDialogShown() const {
    return std::find(Scripted.ModalsShown.begin(), Scripted.ModalsShown.end(), "Select Game Type") !=
           Scripted.ModalsShown.end();
  }
  // Red and Green, two people with one counter each on the last cell of
  // their home columns, throw a one in turn: the game is over (once Red is
  // home, as Green's place is settled then).
  void FinishGame() {
    for (int16_t colour : {R, G}) {
      if (!form->Game.GameInProgress) break;
      ASSERT_EQ(form->Game.CurrentColor, colour);
      if (form->Game.ThrowsInHand.Count == 0) Dice::Add(form->Game, 1);
      Click(Pegs::HomeCell(colour, 4));
      Click(Centre);
    }
    ASSERT_FALSE(form->Game.GameInProgress);
  }
  void StartNearlyFinishedGame() {
    Settings.TotalPegs = 1;
    Settings.PegsOnStart = 1;
    Settings.ExtraThrows = 0;
    NewGame({H, H, N, N});
    form->SavedGame = form->Game;
    PegsAt(R, {Pegs::HomeCell(R, 4), Yard, Yard, Yard});
    PegsAt(G, {Pegs::HomeCell(G, 4), Yard, Yard, Yard});
    for (int counter : {1, 2, 3, 5, 6, 7}) form->Game.Counters.Put(counter, Pegs::NoPosition);  // one counter each
    Dice::Add(form->Game, 1);
    form->ShowGame();
    ASSERT_TRUE(form->GameChanged());
  }
  std::string Saved() const {
    QFile file(QString::fromStdString(Folder() + "game.rov"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
};

enum class Command { NewGame, Load, Reset, Close };

struct QuestionCase {
  const char* Name;
  Command Run;
  TModalResult Answer;
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.Name; }

class EachCommand : public SaveQuestion, public testing::WithParamInterface<QuestionCase> {};

TEST_P(EachCommand, GoesOnOnlyWhenSavedOrDiscarded) {
  const QuestionCase& c = GetParam();
  StartChangedGame();
  form->GameFileName = Folder() + "game.rov";  // Save writes there without a dialog
  const GameState before = form->Game;
  const std::string beforeBytes = [&] {
    Fileio::Bytes bytes = Fileio::EncodeGameFile(before);
    Fileio::AppendHistory(bytes, form->GameRecord, before);
    return std::string(bytes.begin(), bytes.end());
  }();
  if (c.Run == Command::Reset) Scripted.Answers.push_back(TModalResult::Yes);  // "Are you sure...?"
  Scripted.Answers.push_back(c.Answer);

  bool closed = false;
  switch (c.Run) {
    case Command::NewGame: form->NewGameClick(); break;
    case Command::Load: form->LoadClick(); break;  // the file dialog is cancelled
    case Command::Reset: form->ResetGameClick(); break;
    case Command::Close: {
      QCloseEvent close;  // as the close box, Alt+F4 and Exit send it
      QApplication::sendEvent(form, &close);
      closed = close.isAccepted();
      break;
    }
  }

  ASSERT_EQ(QuestionsAsked(), 1u);
  const platform::ShownMessage& asked = Scripted.Messages().back();
  EXPECT_EQ(asked.Caption, "Save Game");
  EXPECT_EQ(asked.Icon, platform::MsgIcon::Question);
  EXPECT_EQ(asked.Buttons, platform::MsgButtons::SaveDiscardCancel);
  EXPECT_EQ(Saved(), c.Answer == TModalResult::Save ? beforeBytes : std::string()) << "written exactly on Save";

  const bool goesOn = c.Answer != TModalResult::Cancel;
  switch (c.Run) {
    case Command::NewGame: EXPECT_EQ(NewGameDialogShown(), goesOn); break;
    case Command::Load: EXPECT_EQ(Scripted.FileRequests.size(), goesOn ? 1u : 0u); break;
    case Command::Reset: EXPECT_EQ(form->Game.GameInProgress, !goesOn); break;
    case Command::Close: EXPECT_EQ(closed, goesOn); break;
  }
  if (!goesOn) {
    EXPECT_EQ(form->Game, before) << "Cancel changes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    SaveQuestion, EachCommand,
    testing::Values(QuestionCase{"NewGameSave", Command::NewGame, TModalResult::Save},
                    QuestionCase{"NewGameDiscard", Command::NewGame, TModalResult::Discard},
                    QuestionCase{"NewGameCancel", Command::NewGame, TModalResult::Cancel},
                    QuestionCase{"LoadSave", Command::Load, TModalResult::Save},
                    QuestionCase{"LoadDiscard", Command::Load, TModalResult::Discard},
                    QuestionCase{"LoadCancel", Command::Load, TModalResult::Cancel},
                    QuestionCase{"ResetSave", Command::Reset, TModalResult::Save},
                    QuestionCase{"ResetDiscard", Command::Reset, TModalResult::Discard},
                    QuestionCase{"ResetCancel", Command::Reset, TModalResult::Cancel},
                    QuestionCase{"CloseSave", Command::Close, TModalResult::Save},
                    QuestionCase{"CloseDiscard", Command::Close, TModalResult::Discard},
                    QuestionCase{"CloseCancel", Command::Close, TModalResult::Cancel}),
    [](const testing::TestParamInfo<QuestionCase>& info) { return info.param.Name; });

TEST_F(SaveQuestion, SaveWithoutAFileGoesOnOnlyOnceSavedAsAGame) {
  StartChangedGame();
  const GameState before = form->Game;
  // Save As cancelled, then a rules file chosen: the game is not saved either time.
  Scripted.Answers = {TModalResult::Save, TModalResult::Save};
  Scripted.FileAnswers = {std::nullopt, platform::FileDialogAnswer{Folder() + "house.rul", 2}};
  form->NewGameClick();
  form->NewGameClick();
  EXPECT_FALSE(NewGameDialogShown());
  EXPECT_EQ(form->Game, before);

  Scripted.Answers = {TModalResult::Save};
  Scripted.FileAnswers = {platform::FileDialogAnswer{Folder() + "game.rov", 1}};
  form->NewGameClick();
  EXPECT_FALSE(Saved().empty());
  EXPECT_TRUE(NewGameDialogShown());
  EXPECT_EQ(form->Caption(), "Rovu - [New Game]");
}

// The game ends while the question is open (as automation behind the box
// would play it out): its Save must not put a finished game, which cannot be
// loaded, over the good file.
TEST_F(SaveQuestion, AGameThatEndedBehindTheQuestionIsNotSavedOverTheFile) {
  StartNearlyFinishedGame();
  form->GameFileName = Folder() + "game.rov";
  ASSERT_TRUE(form->SaveClick());
  const std::string good = Saved();
  ASSERT_TRUE(Fileio::DecodeGameFile(Fileio::Bytes(good.begin(), good.end()), false));
  Dice::Add(form->Game, 1);  // changed again since saved
  form->ShowGame();
  platform::script::SetMessageResponder([this](const platform::ShownMessage& shown) {
    if (shown.Text != Question) return TModalResult::Ok;
    FinishGame();
    return TModalResult::Save;
  });
  form->NewGameClick();
  EXPECT_EQ(Saved(), good) << "the old file kept";
  EXPECT_FALSE(NewGameDialogShown()) << "a refused save keeps the window as it is";
  EXPECT_EQ(Scripted.MessageTexts(), (std::vector<std::string>{Question, Fileio::GameOver}));

  // Ctrl+S after game over is refused the same way, and asks no question first.
  platform::script::ClearShownMessages();
  EXPECT_FALSE(form->SaveClick());
  EXPECT_EQ(Saved(), good);
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{Fileio::GameOver});
}

// Save As after game over: a game name is refused with the reason, and the
// rules still go where the name says rules.
TEST_F(SaveQuestion, SaveAsAfterGameOverWritesRulesOnlyUnderARulesName) {
  StartNearlyFinishedGame();
  FinishGame();
  const std::string caption = form->Caption();
  Scripted.FileAnswers = {platform::FileDialogAnswer{Folder() + "game.rov", 2},
                          platform::FileDialogAnswer{Folder() + "house.rul", 2}};
  EXPECT_FALSE(form->SaveAsClick());
  EXPECT_EQ(Saved(), std::string()) << "nothing written under the game's name";
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{Fileio::GameOver});
  EXPECT_EQ(Scripted.FileRequests.at(0).FilterIndex, 2) << "rules offered";
  form->SaveAsClick();
  QFile rules(QString::fromStdString(Folder() + "house.rul"));
  ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
  const QByteArray bytes = rules.readAll();
  EXPECT_TRUE(Fileio::DecodeGameFile(Fileio::Bytes(bytes.begin(), bytes.end()), true));
  EXPECT_EQ(form->Caption(), caption) << "a rules file names no game";
}

// What the file does not hold is no change: the generator moves on with
// every draw, and a new game accepted at once needs no question.
TEST_F(SaveQuestion, TheGeneratorAloneIsNoChange) {
  form->NewGameClick();
  ASSERT_TRUE(form->Game.GameInProgress);
  Dice::RandomBelow(form->Game, 6);
  form->Game.Die.Face = 3;
  EXPECT_FALSE(form->GameChanged());
  form->NewGameClick();
  EXPECT_EQ(QuestionsAsked(), 0u);
}

TEST_F(SaveQuestion, AskedOnlyAboutAChangedGame) {
  form->NewGameClick();  // no game yet
  form->NewGameClick();  // a new game untouched
  Click(form->Game.Counters.Position(R, 0));  // a throw is due: the click throws
  ASSERT_EQ(form->Game.Die.ThrowsPending, 0);
  Scripted.FileAnswers = {platform::FileDialogAnswer{Folder() + "game.rov", 1}};
  form->SaveAsClick();
  form->LoadClick();  // saved: no question, and the file dialog is cancelled
  Scripted.FileAnswers = {platform::FileDialogAnswer{Folder() + "game.rov", 1}};
  form->LoadClick();
  ASSERT_TRUE(form->Game.GameInProgress);
  form->ResetGameClick();  // loaded: only "Are you sure...?"
  form->NewGameClick();    // no game after Reset
  EXPECT_EQ(QuestionsAsked(), 0u);
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{"Are you sure you want to reset?"});
}

TEST_F(SaveQuestion, ResetAsksItsOwnQuestionFirst) {
  StartChangedGame();
  Scripted.Answers = {TModalResult::No};
  form->ResetGameClick();
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{"Are you sure you want to reset?"});
  EXPECT_TRUE(form->Game.GameInProgress);

  Scripted.Answers = {TModalResult::Yes, TModalResult::Cancel};
  form->ResetGameClick();
  EXPECT_EQ(Scripted.MessageTexts(),
            (std::vector<std::string>{"Are you sure you want to reset?", "Are you sure you want to reset?", Question}));
  EXPECT_TRUE(form->Game.GameInProgress);
}

TEST_F(SaveQuestion, AMoveTakenBackLeavesTheGameAsSaved) {
  form->NewGameClick();
  PegsAt(R, {10, Yard, Yard, Yard});
  Dice::Add(form->Game, 4);
  Scripted.FileAnswers = {platform::FileDialogAnswer{Folder() + "game.rov", 1}};
  form->SaveAsClick();
  ASSERT_FALSE(form->GameChanged());
  Click(10);
  EXPECT_FALSE(form->GameChanged()) << "a framed square is no change";
  Click(14);
  EXPECT_TRUE(form->GameChanged());
  form->TakeBackClick();
  EXPECT_FALSE(form->GameChanged());
}

}  // namespace
