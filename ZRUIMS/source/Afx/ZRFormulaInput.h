// zr::FormulaInput: what the formula edit field does with a typed text and its bound formula,
// apart from the window: the check and evaluation of the text, the variables the field offers,
// and the text of its tooltip.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <functional>
#include <vector>

class ZRFormula;

namespace zr
{
// The field's texts: the lead-in of an error (string 3220), the unit notice (3218 with the
// formula's and the current unit's names), the tooltips with and without a name (3217, 3219).
constexpr unsigned kFormulaErrorText = 3220;
constexpr unsigned kFormulaUnitNotice = 3218;
constexpr unsigned kFormulaTipNamed = 3217;
constexpr unsigned kFormulaTipValue = 3219;

class ZRUIMS_API FormulaInput
{
public:
    struct Check
    {
        // The text is accepted (the field may lose the focus).
        bool accepted = false;
        // The formula holds a value; false for the empty text and the undefined marker.
        bool valid = true;
        // The field shows a new text (its last accepted text from now on).
        bool newText = false;
        ZRString text;
        // An evaluation failed: the interpreter's error id and text (the evaluator's), for the
        // message; -1 when there is none to show.
        int errorId = -1;
        ZRString error;
    };

    // Checks the field's text for the bound formula. Leading blanks do not count. The empty
    // text and the undefined marker (either case) leave the formula and are accepted as not
    // valid; the last accepted text is accepted unchanged. Any other text becomes the
    // formula's expression in the current unit (after unitNotice was given the notice when
    // the formula's unit is another one) and is evaluated: a plain sum becomes the plain value,
    // shown in the current unit (a length) or with the current decimals; an expression over
    // variables stays, normalised, and the formula also holds its value. A text that does not
    // evaluate (or a formula without an evaluator) is not accepted, and the formula's
    // expression goes back to the last accepted text. Without a formula nothing is accepted.
    static Check Verify(ZRFormula* formula, const char* windowText, const ZRString& lastText,
                        const std::function<void(const ZRString&)>& unitNotice);

    struct Variable
    {
        ZRString name;
        ZRString description;
    };
    // The named formulas of the bound formula's evaluator in registration order, except the
    // bound formula's own name; empty without an evaluator.
    static std::vector<Variable> Variables(const ZRFormula& bound);

    // The tooltip of the field: the value (evaluated when stale, 0 when it cannot be) in the
    // current unit with its name (a length) or with the current decimals, with the formula's
    // name when it has one; cut to fit a buffer of bufferSize characters with its terminator,
    // at a whole character.
    static ZRString TooltipText(const ZRFormula& formula, int bufferSize = 80);
};
} // namespace zr
