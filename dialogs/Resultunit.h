// The result of a game that has ended: who won, the places by side (a team or
// a double-mode pair as one), and what each colour did.
#pragma once

#include "board/GameState.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <QGridLayout>

#include <string>
#include <vector>

class TResultForm : public platform::TDialog {
 public:
  TResultForm();

  // The finished game to show; read when the dialog is shown.
  GameState Result;

  platform::TLabel* Heading;
  platform::TLabel* Places;
  platform::TButton* OkButton;
  // The figures, row by row: a heading row, then one per colour that played.
  std::vector<std::vector<std::string>> FigureRows() const;

  void FormActivate() override;

 private:
  QGridLayout* figures_;
};

extern TResultForm* ResultForm;
