// Before a game is set aside (New Game, Load, Reset, closing the window) the
// player may save it, when it has changed since it was saved, loaded or set up.
#include "ui/MainUnit.h"

#include "platform/Dialogs.h"
#include "platform/Text.h"

using platform::Tr;

namespace {

// A framed square or a picked value is pointing, not play: the saved game
// holds neither, and they alone need no question.
GameState WithoutPointing(GameState game) {
  game.HighlightPos = Pegs::NoPosition;
  game.SelOwn = 0;
  game.SelPartner = 0;
  game.ChosenMove = {};
  game.ThrowsInHand.Selected = game.ThrowsInHand.Count > 0 ? 0 : -1;
  return game;
}

}  // namespace

bool TRovuForm::GameChanged() {
  TakeRulesFromSettings();  // the rules go into the file with the game
  // Without a game there is nothing Save could write.
  return Game.GameInProgress && WithoutPointing(Game) != WithoutPointing(SavedGame);
}

bool TRovuForm::MaySetGameAside() {
  if (!GameChanged()) return true;
  switch (platform::MessageBox(Tr("SaveQuestion", "Save the changes to the game in progress?"),
                               Tr("SaveQuestion", "Save Game"), platform::MsgIcon::Question,
                               platform::MsgButtons::SaveDiscardCancel)) {
    case platform::TModalResult::Discard:
      return true;
    case platform::TModalResult::Save:
      SaveClick();
      return !GameChanged();  // saved as a game, not cancelled, not refused
    default:
      return false;
  }
}
