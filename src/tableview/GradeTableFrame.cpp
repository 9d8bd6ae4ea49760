#include "tableview/GradeTableFrame.h"

namespace quillory {

GradeTableFrame::GradeTableFrame(Form1& /*form*/) {}

}  // namespace quillory
