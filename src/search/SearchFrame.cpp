#include "search/SearchFrame.h"

namespace quillory {

SearchFrame::SearchFrame(Form1& /*form*/) {}

}  // namespace quillory
