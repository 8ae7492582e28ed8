// One tip at a time from the tips file, continuing across runs, and whether
// the tips are shown at start-up.
#pragma once

#include "platform/Controls.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <string>
#include <vector>

class TTipsForm : public platform::TDialog {
 public:
  // Runs FormCreate: loads the tips file once for the whole run.
  TTipsForm();
  // Runs FormDestroy: stores the "show tips at startup" choice for the
  // settings written next.
  ~TTipsForm() override;

  platform::TLabel* Label1;
  platform::TImage* Image1;
  platform::TBevel* Bevel1;
  platform::TWrapLabel* LabelTip;
  platform::TCheckBox* ShowTips;
  platform::TPushButton* ResetTips;
  platform::TPushButton* NextTip;
  platform::TButton* CloseTips;

  // The lines of the tips file, in file order.
  std::vector<std::string> TipsList;

  void FormCreate();
  void FormActivate() override;
  void NextTipClick();
  void ResetTipsClick();
  void FormDestroy();
};

// The file is looked for in the current directory first, then beside the
// program, where the build puts it.
inline const char* const TipsFileName = "RovuTips.tip";

// Splits a tips file into its tips: one per line, lines ending at CR, LF or
// CR LF; a line end at the very end adds no tip. Text that is not UTF-8 is
// read as Latin-1.
std::vector<std::string> SplitTips(const std::string& contents);

extern TTipsForm* TipsForm;
