#include "compounds/CompoundViewer.h"

namespace quillory {

CompoundViewer::CompoundViewer(Form1& /*form*/) {}

}  // namespace quillory
