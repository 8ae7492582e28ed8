// Before a game is set aside (New Game, Load, Reset, closing the window) the
// player may save it, when it has changed since it was saved, loaded or set up.
#include "ui/MainUnit.h"

#include "files/Fileio.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

using platform::Tr;

bool TRovuForm::GameChanged() {
  TakeRulesFromSettings();  // the rules go into the file with the game
  // Without a game there is nothing Save could write. Compared as the file
  // would hold them: a framed square, a picked value or the generator's
  // state is no change the player could lose.
  return Game.GameInProgress && Fileio::EncodeGameFile(Game) != Fileio::EncodeGameFile(SavedGame);
}

bool TRovuForm::MaySetGameAside() {
  if (!GameChanged()) return true;
  switch (platform::MessageBox(Tr("SaveQuestion", "Save the changes to the game in progress?"),
                               Tr("SaveQuestion", "Save Game"), platform::MsgIcon::Question,
                               platform::MsgButtons::SaveDiscardCancel)) {
    case platform::TModalResult::Discard:
      return true;
    case platform::TModalResult::Save:
      return SaveClick();  // saved as a game, not cancelled, not refused
    default:
      return false;
  }
}
