#include "play/Interface.h"

namespace Interface {

void ProcessClick(int, int) {}

}  // namespace Interface
