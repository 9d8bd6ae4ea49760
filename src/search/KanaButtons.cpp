#include "search/KanaButtons.h"

namespace quillory {

namespace {

constexpr int kWidth = 430;
constexpr int kNarrow = 420;
constexpr int kHeight = 375;
constexpr int kLow = 420;  // the d row at the foot of Frame1
constexpr bool kBold = true;
constexpr bool kRegular = false;

// The five column lefts of a frame.
constexpr int kA = 180;
constexpr int kI = 585;
constexpr int kU = 990;
constexpr int kE = 1395;
constexpr int kO = 1800;

}  // namespace

const std::array<KanaButtonDesign, 75> kKanaButtons{{
    {"Command1", "a", 12354, 1, kA, 225, kWidth, kHeight, kBold},
    {"Command3", "i", 12356, 1, kI, 225, kWidth, kHeight, kRegular},
    {"Command6", "u", 12358, 1, kU, 225, kWidth, kHeight, kRegular},
    {"Command7", "e", 12360, 1, kE, 225, kWidth, kHeight, kRegular},
    {"Command8", "o", 12362, 1, kO, 225, kWidth, kHeight, kRegular},
    {"Command9", "ka", 12363, 1, kA, 675, kWidth, kHeight, kBold},
    {"Command10", "ki", 12365, 1, kI, 675, kWidth, kHeight, kRegular},
    {"Command11", "ku", 12367, 1, kU, 675, kWidth, kHeight, kRegular},
    {"Command12", "ke", 12369, 1, kE, 675, kWidth, kHeight, kRegular},
    {"Command13", "ko", 12371, 1, kO, 675, kWidth, kHeight, kRegular},
    {"Command14", "ga", 12364, 1, kA, 1035, kWidth, kHeight, kRegular},
    {"Command15", "gi", 12366, 1, kI, 1035, kWidth, kHeight, kRegular},
    {"Command16", "gu", 12368, 1, kU, 1035, kWidth, kHeight, kRegular},
    {"Command17", "ge", 12370, 1, kE, 1035, kWidth, kHeight, kRegular},
    {"Command18", "go", 12372, 1, kO, 1035, kWidth, kHeight, kRegular},
    {"Command19", "sa", 12373, 1, kA, 1485, kWidth, kHeight, kBold},
    {"Command20", "shi", 12375, 1, kI, 1485, kWidth, kHeight, kRegular},
    {"Command21", "su", 12377, 1, kU, 1485, kWidth, kHeight, kRegular},
    {"Command22", "se", 12379, 1, kE, 1485, kWidth, kHeight, kRegular},
    {"Command23", "so", 12381, 1, kO, 1485, kWidth, kHeight, kRegular},
    {"Command24", "za", 12374, 1, kA, 1845, kWidth, kHeight, kRegular},
    {"Command25", "ji", 12376, 1, kI, 1845, kWidth, kHeight, kRegular},
    {"Command26", "zu", 12378, 1, kU, 1845, kWidth, kHeight, kRegular},
    {"Command27", "ze", 12380, 1, kE, 1845, kWidth, kHeight, kRegular},
    {"Command28", "zo", 12382, 1, kO, 1845, kWidth, kHeight, kRegular},
    {"Command29", "ta", 12383, 1, kA, 2295, kWidth, kHeight, kBold},
    {"Command30", "chi", 12385, 1, kI, 2295, kWidth, kHeight, kRegular},
    {"Command31", "tsu", 12388, 1, kU, 2295, kWidth, kHeight, kRegular},
    {"Command32", "te", 12390, 1, kE, 2295, kWidth, kHeight, kRegular},
    {"Command33", "to", 12392, 1, kO, 2295, kWidth, kHeight, kRegular},
    {"Command34", "da", 12384, 1, kA, 2655, kWidth, kLow, kRegular},
    {"Command35", "di", 12386, 1, kI, 2655, kWidth, kLow, kRegular},
    {"Command36", "dzu", 12389, 1, kU, 2655, kWidth, kLow, kRegular},
    {"Command37", "de", 12391, 1, kE, 2655, kWidth, kLow, kRegular},
    {"Command38", "do", 12393, 1, kO, 2655, kWidth, kLow, kRegular},

    {"Command39", "na", 12394, 2, kA, 225, kWidth, kHeight, kBold},
    {"Command40", "ni", 12395, 2, kI, 225, kWidth, kHeight, kRegular},
    {"Command41", "nu", 12396, 2, kU, 225, kWidth, kHeight, kRegular},
    {"Command42", "ne", 12397, 2, kE, 225, kWidth, kHeight, kRegular},
    {"Command43", "no", 12398, 2, kO, 225, kWidth, kHeight, kRegular},
    {"Command52", "ha", 12399, 2, kA, 675, kWidth, kHeight, kBold},
    {"Command53", "hi", 12402, 2, kI, 675, kWidth, kHeight, kRegular},
    {"Command54", "fu", 12405, 2, kU, 675, kWidth, kHeight, kRegular},
    {"Command55", "he", 12408, 2, kE, 675, kWidth, kHeight, kRegular},
    {"Command56", "ho", 12411, 2, kO, 675, kWidth, kHeight, kRegular},
    {"Command44", "ba", 12400, 2, kA, 1035, kWidth, kHeight, kRegular},
    {"Command45", "bi", 12403, 2, kI, 1035, kWidth, kHeight, kRegular},
    {"Command46", "bu", 12406, 2, kU, 1035, kWidth, kHeight, kRegular},
    {"Command47", "be", 12409, 2, kE, 1035, kWidth, kHeight, kRegular},
    {"Command48", "bo", 12412, 2, kO, 1035, kWidth, kHeight, kRegular},
    {"Command49", "pa", 12401, 2, kA, 1395, kWidth, kHeight, kRegular},
    {"Command50", "pi", 12404, 2, kI, 1395, kWidth, kHeight, kRegular},
    {"Command51", "pu", 12407, 2, kU, 1395, kNarrow, kHeight, kRegular},
    {"Command65", "pe", 12410, 2, kE, 1395, kWidth, kHeight, kRegular},
    {"Command66", "po", 12413, 2, kO, 1395, kWidth, kHeight, kRegular},
    {"Command57", "ma", 12414, 2, kA, 1845, kWidth, kHeight, kBold},
    {"Command58", "mi", 12415, 2, kI, 1845, kWidth, kHeight, kRegular},
    {"Command59", "mu", 12416, 2, kU, 1845, kWidth, kHeight, kRegular},
    {"Command60", "me", 12417, 2, kE, 1845, kWidth, kHeight, kRegular},
    {"Command61", "mo", 12418, 2, kO, 1845, kWidth, kHeight, kRegular},
    {"Command62", "ya", 12420, 2, kA, 2295, kWidth, kHeight, kBold},
    {"Command63", "yu", 12422, 2, kI, 2295, kWidth, kHeight, kRegular},
    {"Command64", "yo", 12424, 2, kU, 2295, kWidth, kHeight, kRegular},
    {"Command67", "ra", 12425, 2, kA, 2745, kWidth, kHeight, kBold},
    {"Command68", "ri", 12426, 2, kI, 2745, kWidth, kHeight, kRegular},
    {"Command69", "ru", 12427, 2, kU, 2745, kWidth, kHeight, kRegular},
    {"Command70", "re", 12428, 2, kE, 2745, kWidth, kHeight, kRegular},
    {"Command71", "ro", 12429, 2, kO, 2745, kWidth, kHeight, kRegular},

    {"Command72", "wa", 12431, 3, kA, 225, kWidth, kHeight, kBold},
    {"Command73", "wo", 12434, 3, kI, 225, kWidth, kHeight, kRegular},
    {"Command74", "n", 12435, 3, kA, 675, kNarrow, kHeight, kBold},
    {"Command75", "ya", 12419, 3, 270, 1575, kWidth, kHeight, kRegular},
    {"Command76", "yo", 12423, 3, 675, 1575, kWidth, kHeight, kRegular},
    {"Command77", "yu", 12421, 3, 1080, 1575, kWidth, kHeight, kRegular},
    {"Command78", "tsu", 12387, 3, 1620, 1575, kWidth, kHeight, kRegular},
}};

std::string kanaReference(int codePoint) {
    return "&#" + std::to_string(codePoint) + ";";
}

}  // namespace quillory
