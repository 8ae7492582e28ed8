// Help > Review Game: a person's moves scored against the computer's best,
// the much worse ones marked in the move list, a summary per player.
#include "WindowGame.h"

#include "play/Review.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace {

using namespace windowtest;

class ReviewCommand : public WindowGame {
 protected:
  support::ScriptedPlatform Scripted;
};

TEST_F(ReviewCommand, MarksTheMuchWorseMoveAndSumsUpThePerson) {
  NewGame({H, C, N, N});
  PegsAt(R, {10, 30, Yard, Yard});
  PegsAt(G, {14, Yard, Yard, Yard});
  form->Game.Die.ThrowsPending = 0;
  Dice::Add(form->Game, 4);
  Dice::CancelThrows(form->Game);
  form->ShowNewGame();
  Click(30);  // passing up the capture on 14
  Click(34);
  ASSERT_EQ(form->Game.Counters.Position(R, 1), 34);

  form->ReviewGame->trigger();
  const History::Review review = History::ReviewGame(form->GameRecord, 0b0001);
  ASSERT_EQ(review.Decisions.size(), 1u);
  ASSERT_FALSE(Scripted.Messages().empty());
  EXPECT_EQ(Scripted.Messages().back().Caption, "Review");
  EXPECT_EQ(Scripted.Messages().back().Text, History::ReviewText(review));
  EXPECT_EQ(Scripted.Messages().back().Text.rfind("Red: 1 decisions, the best move 0 times", 0), 0u)
      << Scripted.Messages().back().Text;
  ASSERT_TRUE(form->MoveList->isVisible());
  const bool marked = form->MoveList->List()->item(0)->text().contains("much worse");
  EXPECT_EQ(marked, review.Decisions[0].MuchWorseThanBest()) << review.Decisions[0].Loss();
}

}  // namespace
