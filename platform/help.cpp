#include "platform/help.h"
// placeholder until the viewer lands
namespace zorbly {
void ShowHelp(QWidget*, const QString&, int, int) {}
}  // namespace zorbly
