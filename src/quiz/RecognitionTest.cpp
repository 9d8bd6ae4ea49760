#include "quiz/RecognitionTest.h"

namespace quillory {

RecognitionTest::RecognitionTest(Form1& /*form*/) {}

}  // namespace quillory
