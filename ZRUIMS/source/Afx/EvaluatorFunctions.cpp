// The macro evaluator's built-in functions, their dispatcher and the readers of their
// arguments.
#include "Evaluator.h"

#include "AfxMessageBox.h"
#include "EvaluatorText.h"
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCodePage.h"
#include "ZRPoint2D.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

using zr::evaluator::CAtof;
using zr::evaluator::CAtoi;
using zr::evaluator::NumberText;

// The callbacks of the built-in functions; a friend of the evaluator, so that they reach its
// protected members as a derived evaluator's callbacks do.
struct ZREvaluationEngine::Builtins
{
    typedef bool (*Handler)(ZREvaluationEngine* e, const ZRString& text, int position,
                            ZRString& result, int depth);

    static const std::map<std::string, Handler>& Table();
    static bool CutTerms(ZREvaluationEngine* e, const ZRString& text, int position, int count,
                         std::vector<ZRString>& terms);

    // Reads number texts; false when one is no number.
    static bool Numbers(std::initializer_list<const ZRString*> texts, double* values)
    {
        for (const ZRString* text : texts)
        {
            if (!IsNumber(*text))
                return false;
            *values++ = ConvertToDouble(*text);
        }
        return true;
    }
    static bool Number(ZRString& result, double value)
    {
        result = NumberText(value);
        return true;
    }
    static bool Truth(ZRString& result, bool value)
    {
        result = value ? "TRUE" : "FALSE";
        return true;
    }
    static double AngleIn(ZREvaluationEngine* e, double angle)
    {
        return e->m_bAnglesInRadians ? angle : angle * GMath::Rad_per_Deg;
    }
    static double AngleOut(ZREvaluationEngine* e, double angle)
    {
        return e->m_bAnglesInRadians ? angle : angle * GMath::Deg_per_Rad;
    }

    static bool Add(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Number(result, v[0] + v[1]);
    }
    static bool Sub(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Number(result, v[0] - v[1]);
    }
    static bool Multiply(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                         ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Number(result, v[0] * v[1]);
    }
    static bool Divide(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        if (!Numbers({&a, &b}, v))
            return false;
        if (std::fabs(v[1]) < GMath::Tight)
        {
            result = "INF";
            return true;
        }
        return Number(result, v[0] / v[1]);
    }
    static bool AddRight(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, v);
    }
    static bool SubRight(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, -v);
    }
    static bool Sqr(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, v * v);
    }
    static bool Sqrt(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && v >= 0.0 && Number(result, std::sqrt(v));
    }
    static bool Abs(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, std::fabs(v));
    }
    static bool Round(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        double v;
        if (!Numbers({&a}, &v))
            return false;
        // A value outside 32 bits has no integer text: the call fails rather than writing a
        // wrapped number.
        const double rounded = std::trunc(v >= 0.0 ? v + 0.5 : v - 0.5);
        if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
            return false;
        result.Format("%d", static_cast<int>(rounded));
        return true;
    }
    static bool Max(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Number(result, v[0] > v[1] ? v[0] : v[1]);
    }
    static bool Min(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Number(result, v[0] < v[1] ? v[0] : v[1]);
    }
    static bool Max3(ZREvaluationEngine*, const ZRString& a, const ZRString& b, const ZRString& c,
                     ZRString& result)
    {
        double v[3];
        if (!Numbers({&a, &b, &c}, v))
            return false;
        double m = v[0] > v[1] ? v[0] : v[1];
        return Number(result, m > v[2] ? m : v[2]);
    }
    static bool Min3(ZREvaluationEngine*, const ZRString& a, const ZRString& b, const ZRString& c,
                     ZRString& result)
    {
        double v[3];
        if (!Numbers({&a, &b, &c}, v))
            return false;
        double m = v[0] < v[1] ? v[0] : v[1];
        return Number(result, m < v[2] ? m : v[2]);
    }
    static bool Sin(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, std::sin(AngleIn(e, v)));
    }
    static bool Cos(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, std::cos(AngleIn(e, v)));
    }
    static bool Tan(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, std::tan(AngleIn(e, v)));
    }
    static bool ArcSin(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && v <= 1.0 && v >= -1.0 &&
               Number(result, AngleOut(e, std::asin(v)));
    }
    static bool ArcCos(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && v <= 1.0 && v >= -1.0 &&
               Number(result, AngleOut(e, std::acos(v)));
    }
    static bool ArcTan(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        double v;
        return Numbers({&a}, &v) && Number(result, AngleOut(e, std::atan(v)));
    }
    static bool Angle2Pnt(ZREvaluationEngine* e, const ZRString& x1, const ZRString& y1,
                          const ZRString& x2, const ZRString& y2, ZRString& result)
    {
        double v[4];
        if (!Numbers({&x1, &y1, &x2, &y2}, v))
            return false;
        const ZRPoint2D vector(v[2] - v[0], v[3] - v[1]);
        return Number(result, AngleOut(e, vector.Angle().Rad()));
    }
    static bool Distance(ZREvaluationEngine*, const ZRString& x1, const ZRString& y1,
                         const ZRString& x2, const ZRString& y2, ZRString& result)
    {
        double v[4];
        if (!Numbers({&x1, &y1, &x2, &y2}, v))
            return false;
        return Number(result, ZRPoint2D(v[2] - v[0], v[3] - v[1]).Length());
    }

    static bool IsEqual(const ZRString& a, const ZRString& b)
    {
        if (IsNumber(a) && IsNumber(b))
            return std::fabs(ConvertToDouble(a) - ConvertToDouble(b)) < GMath::Tight;
        return a == b;
    }
    static bool Equal(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        return Truth(result, IsEqual(a, b));
    }
    static bool NotEqual(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                         ZRString& result)
    {
        return Truth(result, !IsEqual(a, b));
    }
    static bool Greater(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Truth(result, v[0] > v[1]);
    }
    static bool GreaterEqual(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                             ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Truth(result, v[0] >= v[1]);
    }
    static bool Smaller(ZREvaluationEngine*, const ZRString& a, const ZRString& b, ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Truth(result, v[0] < v[1]);
    }
    static bool SmallerEqual(ZREvaluationEngine*, const ZRString& a, const ZRString& b,
                             ZRString& result)
    {
        double v[2];
        return Numbers({&a, &b}, v) && Truth(result, v[0] <= v[1]);
    }
    static bool Not(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        return Truth(result, !ConvertToBool(a));
    }
    static bool And(ZREvaluationEngine* e, const ZRString& first, const ZRString& second,
                    ZRString& result, int depth)
    {
        ZRString value;
        bool truth = e->Evaluate(first, value, depth + 1) && ConvertToBool(value);
        if (truth)
            truth = e->Evaluate(second, value, depth + 1) && ConvertToBool(value);
        return Truth(result, truth);
    }
    static bool Or(ZREvaluationEngine* e, const ZRString& first, const ZRString& second,
                   ZRString& result, int depth)
    {
        ZRString value;
        bool truth = e->Evaluate(first, value, depth + 1) && ConvertToBool(value);
        if (!truth)
            truth = e->Evaluate(second, value, depth + 1) && ConvertToBool(value);
        return Truth(result, truth);
    }
    static bool Iif(ZREvaluationEngine* e, const ZRString& condition, const ZRString& then,
                    const ZRString& otherwise, ZRString& result, int depth)
    {
        ZRString value;
        const bool truth = e->Evaluate(condition, value, depth + 1) && ConvertToBool(value);
        e->Evaluate(truth ? then : otherwise, result, depth + 1);
        return true;
    }
    static bool IsEmptyText(ZREvaluationEngine*, const ZRString& a, ZRString& result)
    {
        return Truth(result, a.IsEmpty());
    }
    static bool Exists(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        struct Restore
        {
            ZREvaluationEngine* e;
            bool previous;
            ~Restore() { e->SetErrorReporting(previous); }
        } restore{e, e->SetErrorReporting(false)};
        ZRString value;
        return Truth(result, e->Evaluate(a, value, 0));
    }

    static bool StrCat(ZREvaluationEngine* e, const ZRString& a, const ZRString& b,
                       ZRString& result)
    {
        e->CheckTextLength(static_cast<long long>(a.GetLength()) + b.GetLength());
        result = a + b;
        return true;
    }
    static bool StrLen(ZREvaluationEngine*, const ZRString& s, ZRString& result)
    {
        result.Format("%d", zr::evaluator::CharCount(s));
        return true;
    }
    static bool StrPos(ZREvaluationEngine*, const ZRString& s, const ZRString& t, ZRString& result)
    {
        const int byte = s.Find(t);
        result.Format("%d", byte < 0 ? -1 : zr::evaluator::CharIndexOfByte(s, byte));
        return true;
    }
    static bool StrRPos(ZREvaluationEngine*, const ZRString& s, const ZRString& t, ZRString& result)
    {
        int last = -1;
        if (!t.IsEmpty())
        {
            const ZRString first = zr::evaluator::CharMid(t, 0, 1);
            for (int at = s.Find(first); at >= 0; at = s.Find(first, at + 1))
                last = at;
        }
        result.Format("%d", last < 0 ? -1 : zr::evaluator::CharIndexOfByte(s, last));
        return true;
    }
    static bool SubStr(ZREvaluationEngine*, const ZRString& s, const ZRString& start,
                       const ZRString& count, ZRString& result)
    {
        if (!IsNumber(start) || !IsNumber(count))
            return false;
        int first = CAtoi(start);
        const int n = CAtoi(count);
        if (first < 0)
            first = 0;
        if (n < -1)
            result.Empty();
        else
            result = zr::evaluator::CharMid(s, first, n);
        return true;
    }
    static bool Left(ZREvaluationEngine*, const ZRString& s, const ZRString& count,
                     ZRString& result)
    {
        if (!IsNumber(count))
            return false;
        const int n = CAtoi(count);
        if (n < 0)
            result.Empty();
        else
            result = zr::evaluator::CharMid(s, 0, n);
        return true;
    }
    static bool Right(ZREvaluationEngine*, const ZRString& s, const ZRString& count,
                      ZRString& result)
    {
        if (!IsNumber(count))
            return false;
        const int n = CAtoi(count);
        const int chars = zr::evaluator::CharCount(s);
        if (n < 0)
            result.Empty();
        else
            result = n >= chars ? s : zr::evaluator::CharMid(s, chars - n, -1);
        return true;
    }
    static bool TrimLeft(ZREvaluationEngine*, const ZRString& s, ZRString& result)
    {
        result = s;
        result.TrimLeft();
        return true;
    }
    static bool TrimRight(ZREvaluationEngine*, const ZRString& s, ZRString& result)
    {
        result = s;
        result.TrimRight();
        return true;
    }
    static bool TrimAll(ZREvaluationEngine*, const ZRString& s, ZRString& result)
    {
        result = s;
        result.Trim();
        return true;
    }
    static bool MakeUpper(ZREvaluationEngine*, const ZRString& s, ZRString& result)
    {
        result = s;
        result.MakeUpper();
        return true;
    }
    static bool MakeLower(ZREvaluationEngine*, const ZRString& s, ZRString& result)
    {
        result = s;
        result.MakeLower();
        return true;
    }
    static bool StrReplace(ZREvaluationEngine* e, const ZRString& s, const ZRString& from,
                           const ZRString& to, ZRString& result)
    {
        if (!from.IsEmpty() && to.GetLength() > from.GetLength())
        {
            // The length of the result is known before it is made.
            long long count = 0;
            for (int at = s.Find(from); at >= 0; at = s.Find(from, at + from.GetLength()))
                ++count;
            e->CheckTextLength(s.GetLength() + count * (to.GetLength() - from.GetLength()));
        }
        result = s;
        if (!from.IsEmpty())
            result.Replace(from, to);
        return true;
    }
    static bool Chr(ZREvaluationEngine*, const ZRString& code, ZRString& result)
    {
        if (!IsNumber(code))
            return false;
        // Codes are Windows-1252 characters; 0 would end the text and codes above 255 have no
        // character, so both fail.
        const int n = CAtoi(code);
        if (n < 1 || n > 255)
            return false;
        result = zr::Cp1252ToUtf8(std::string(1, static_cast<char>(n))).c_str();
        return true;
    }
    static bool FormatNumber(ZREvaluationEngine*, const ZRString& value, const ZRString& decimals,
                             const ZRString& separator, ZRString& result)
    {
        result.Empty();
        if (value.IsEmpty() || decimals.IsEmpty())
            return true;
        if (!IsNumber(value) || !IsNumber(decimals))
            return false;
        // More decimals than a double has digits only make the text long.
        int places = CAtoi(decimals);
        if (places > 340)
            places = 340;
        result.Format("%.*lf", places, ConvertToDouble(value));
        result.Replace(".", separator);
        return true;
    }
    static bool Translate(ZREvaluationEngine* e, const ZRString& value, const ZRString& from,
                          const ZRString& to, ZRString& result)
    {
        int index = 0;
        int position = 0;
        ZRString token;
        while (e->GetNextToken(from, token, position))
        {
            if (token == value)
                break;
            ++index;
        }
        result.Empty();
        position = 0;
        for (int i = 0; e->GetNextToken(to, token, position); ++i)
        {
            if (i == index)
            {
                result = token;
                break;
            }
        }
        return true;
    }
    static bool EvaluateBraces(ZREvaluationEngine* e, const ZRString& text, ZRString& result,
                               int depth)
    {
        result.Empty();
        int done = 0;
        for (;;)
        {
            const int open = text.Find('{', done);
            const int close = open < 0 ? -1 : text.Find('}', open + 1);
            if (close < 0)
                break;
            result += text.Mid(done, open - done);
            ZRString value;
            e->Evaluate(text.Mid(open + 1, close - open - 1), value, depth + 1);
            e->CheckTextLength(static_cast<long long>(result.GetLength()) + value.GetLength());
            result += value;
            done = close + 1;
        }
        result += text.Mid(done);
        return true;
    }
    static bool NthToken(ZREvaluationEngine* e, const ZRString& list, const ZRString& separators,
                         const ZRString& index, const ZRString& collapse, ZRString& result)
    {
        const int n = CAtoi(index);
        const bool skip = ConvertToBool(collapse);
        result.Empty();
        int position = 0;
        // Only the end of the list answers false, and every call after it gives an empty term
        // too: stop there instead of counting on to n.
        for (int i = 0; i <= n; ++i)
            if (!e->GetNextTerm(list, result, position, separators, skip))
                break;
        return true;
    }
    static bool ForEachToken(ZREvaluationEngine* e, const ZRString& list,
                             const ZRString& separators, const ZRString& variable,
                             const ZRString& expression, ZRString& result, int depth)
    {
        result.Empty();
        bool ok = true;
        int position = 0;
        ZRString term;
        while (e->GetNextTerm(list, term, position, separators, false))
        {
            e->m_globalVars.insert_or_assign(variable, "\"" + term + "\"");
            ZRString value;
            if (!e->Evaluate(expression, value, depth + 1))
                ok = false;
            e->CheckTextLength(static_cast<long long>(result.GetLength()) + value.GetLength());
            result += value;
        }
        return ok;
    }

    static bool Assign(ZREvaluationEngine* e, const ZRString& name, const ZRString& value,
                       ZRString& result, bool)
    {
        e->Assign(name, value);
        result.Empty();
        return true;
    }
    // The compound assignments: the current value of the name combined with the value.
    static bool AssignWith(ZREvaluationEngine* e, Func2 combine, const ZRString& name,
                           const ZRString& value, ZRString& result)
    {
        ZRString current;
        if (!e->Evaluate(name, current, 0))
            return false;
        ZRString updated;
        if (!combine(e, current, value, updated))
            return false;
        e->Assign(name, updated);
        result = updated;
        return true;
    }
    static bool AssignAdd(ZREvaluationEngine* e, const ZRString& name, const ZRString& value,
                          ZRString& result, bool)
    {
        return AssignWith(e, &Add, name, value, result);
    }
    static bool AssignSub(ZREvaluationEngine* e, const ZRString& name, const ZRString& value,
                          ZRString& result, bool)
    {
        return AssignWith(e, &Sub, name, value, result);
    }
    static bool AssignMult(ZREvaluationEngine* e, const ZRString& name, const ZRString& value,
                           ZRString& result, bool)
    {
        return AssignWith(e, &Multiply, name, value, result);
    }
    static bool AssignDiv(ZREvaluationEngine* e, const ZRString& name, const ZRString& value,
                          ZRString& result, bool)
    {
        return AssignWith(e, &Divide, name, value, result);
    }
    static bool AssignStrCat(ZREvaluationEngine* e, const ZRString& name, const ZRString& value,
                             ZRString& result, bool)
    {
        return AssignWith(e, &StrCat, name, value, result);
    }

    static ZRString MessageText(ZREvaluationEngine* e, std::initializer_list<const ZRString*> parts)
    {
        long long length = 0;
        for (const ZRString* part : parts)
            length += part->GetLength() + 1;
        e->CheckTextLength(length);
        ZRString text;
        bool first = true;
        for (const ZRString* part : parts)
        {
            if (!first)
                text += "\n";
            text += *part;
            first = false;
        }
        text.Replace("\\n", "\n");
        return text;
    }
    static bool Error1(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        e->ReportError(MessageText(e, {&a}));
        return true;
    }
    static bool Error2(ZREvaluationEngine* e, const ZRString& a, const ZRString& b,
                       ZRString& result)
    {
        e->ReportError(MessageText(e, {&a, &b}));
        return true;
    }
    static bool Error3(ZREvaluationEngine* e, const ZRString& a, const ZRString& b,
                       const ZRString& c, ZRString& result)
    {
        e->ReportError(MessageText(e, {&a, &b, &c}));
        return true;
    }
    static bool Show(ZREvaluationEngine* e, const ZRString& text)
    {
        if (e->m_bErrorReporting)
            e->AskUser(text, MB_OK);
        return true;
    }
    static bool Message1(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        return Show(e, MessageText(e, {&a}));
    }
    static bool Message2(ZREvaluationEngine* e, const ZRString& a, const ZRString& b,
                         ZRString& result)
    {
        return Show(e, MessageText(e, {&a, &b}));
    }
    static bool Message3(ZREvaluationEngine* e, const ZRString& a, const ZRString& b,
                         const ZRString& c, ZRString& result)
    {
        return Show(e, MessageText(e, {&a, &b, &c}));
    }
    static bool AskYesNo(ZREvaluationEngine* e, const ZRString& a, ZRString& result)
    {
        return Truth(result, e->AskUser(MessageText(e, {&a}), MB_YESNO) == IDYES);
    }
};

bool ZREvaluationEngine::Builtins::CutTerms(ZREvaluationEngine* e, const ZRString& text,
                                            int position, int count, std::vector<ZRString>& terms)
{
    ZRString inner;
    if (!e->ExtractParameters(text.Mid(position), inner))
        return false;
    terms.resize(count);
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (!e->GetNextTerm(inner, terms[i], at, ",;", false))
            return false;
    return true;
}

const std::map<std::string, ZREvaluationEngine::Builtins::Handler>&
ZREvaluationEngine::Builtins::Table()
{
#define ZR_EVALUATOR_BUILTIN(NAME, CALLBACK)                                                       \
    {                                                                                              \
        NAME, [](ZREvaluationEngine* e, const ZRString& text, int position, ZRString& result,      \
                 int depth)                                                                        \
        { return e->EvaluateFunc(&Builtins::CALLBACK, text, position, result, depth); }            \
    }
    static const std::map<std::string, Handler> table = {
        ZR_EVALUATOR_BUILTIN("ADD", Add),
        ZR_EVALUATOR_BUILTIN("SUB", Sub),
        ZR_EVALUATOR_BUILTIN("MULTIPLY", Multiply),
        ZR_EVALUATOR_BUILTIN("DIVIDE", Divide),
        ZR_EVALUATOR_BUILTIN("ADDRIGHT", AddRight),
        ZR_EVALUATOR_BUILTIN("SUBRIGHT", SubRight),
        ZR_EVALUATOR_BUILTIN("SQR", Sqr),
        ZR_EVALUATOR_BUILTIN("SQRT", Sqrt),
        ZR_EVALUATOR_BUILTIN("ABS", Abs),
        ZR_EVALUATOR_BUILTIN("ROUND", Round),
        ZR_EVALUATOR_BUILTIN("MAX", Max),
        ZR_EVALUATOR_BUILTIN("MIN", Min),
        ZR_EVALUATOR_BUILTIN("MAX3", Max3),
        ZR_EVALUATOR_BUILTIN("MIN3", Min3),
        ZR_EVALUATOR_BUILTIN("SIN", Sin),
        ZR_EVALUATOR_BUILTIN("COS", Cos),
        ZR_EVALUATOR_BUILTIN("TAN", Tan),
        ZR_EVALUATOR_BUILTIN("ARCSIN", ArcSin),
        ZR_EVALUATOR_BUILTIN("ARCCOS", ArcCos),
        ZR_EVALUATOR_BUILTIN("ARCTAN", ArcTan),
        ZR_EVALUATOR_BUILTIN("ANGLE2PNT", Angle2Pnt),
        ZR_EVALUATOR_BUILTIN("DISTANCE", Distance),
        ZR_EVALUATOR_BUILTIN("EQUAL", Equal),
        ZR_EVALUATOR_BUILTIN("NOTEQUAL", NotEqual),
        ZR_EVALUATOR_BUILTIN("GREATER", Greater),
        ZR_EVALUATOR_BUILTIN("GREATEREQUAL", GreaterEqual),
        ZR_EVALUATOR_BUILTIN("SMALLER", Smaller),
        ZR_EVALUATOR_BUILTIN("SMALLEREQUAL", SmallerEqual),
        ZR_EVALUATOR_BUILTIN("NOT", Not),
        ZR_EVALUATOR_BUILTIN("AND", And),
        ZR_EVALUATOR_BUILTIN("OR", Or),
        ZR_EVALUATOR_BUILTIN("IIF", Iif),
        ZR_EVALUATOR_BUILTIN("ISEMPTY", IsEmptyText),
        ZR_EVALUATOR_BUILTIN("EXISTS", Exists),
        ZR_EVALUATOR_BUILTIN("STRCAT", StrCat),
        ZR_EVALUATOR_BUILTIN("STRLEN", StrLen),
        ZR_EVALUATOR_BUILTIN("STRPOS", StrPos),
        ZR_EVALUATOR_BUILTIN("STRRPOS", StrRPos),
        ZR_EVALUATOR_BUILTIN("SUBSTR", SubStr),
        ZR_EVALUATOR_BUILTIN("LEFT", Left),
        ZR_EVALUATOR_BUILTIN("RIGHT", Right),
        ZR_EVALUATOR_BUILTIN("TRIMLEFT", TrimLeft),
        ZR_EVALUATOR_BUILTIN("TRIMRIGHT", TrimRight),
        ZR_EVALUATOR_BUILTIN("TRIMALL", TrimAll),
        ZR_EVALUATOR_BUILTIN("MAKEUPPER", MakeUpper),
        ZR_EVALUATOR_BUILTIN("MAKELOWER", MakeLower),
        ZR_EVALUATOR_BUILTIN("STRREPLACE", StrReplace),
        ZR_EVALUATOR_BUILTIN("CHR", Chr),
        ZR_EVALUATOR_BUILTIN("FORMATNUMBER", FormatNumber),
        ZR_EVALUATOR_BUILTIN("TRANSLATE", Translate),
        ZR_EVALUATOR_BUILTIN("EVALUATE", EvaluateBraces),
        ZR_EVALUATOR_BUILTIN("NTHTOKEN", NthToken),
        ZR_EVALUATOR_BUILTIN("FOREACHTOKEN", ForEachToken),
        ZR_EVALUATOR_BUILTIN("ASSIGN", Assign),
        ZR_EVALUATOR_BUILTIN("ASSIGNADD", AssignAdd),
        ZR_EVALUATOR_BUILTIN("ASSIGNSUB", AssignSub),
        ZR_EVALUATOR_BUILTIN("ASSIGNMULT", AssignMult),
        ZR_EVALUATOR_BUILTIN("ASSIGNDIV", AssignDiv),
        ZR_EVALUATOR_BUILTIN("ASSIGNSTRCAT", AssignStrCat),
        ZR_EVALUATOR_BUILTIN("ERROR", Error1),
        ZR_EVALUATOR_BUILTIN("ERROR2", Error2),
        ZR_EVALUATOR_BUILTIN("ERROR3", Error3),
        ZR_EVALUATOR_BUILTIN("MESSAGE", Message1),
        ZR_EVALUATOR_BUILTIN("MESSAGE2", Message2),
        ZR_EVALUATOR_BUILTIN("MESSAGE3", Message3),
        ZR_EVALUATOR_BUILTIN("ASKYESNO", AskYesNo),
    };
#undef ZR_EVALUATOR_BUILTIN
    return table;
}

bool ZREvaluationEngine::DispatchFunction(const ZRString& name, const ZRString& text, int position,
                                          ZRString& result, int depth, bool& found)
{
    found = true;
    ZRString upper(name);
    upper.MakeUpper();
    const auto& table = Builtins::Table();
    const auto builtin = table.find(std::string(upper.GetString()));
    if (builtin != table.end())
        return builtin->second(this, text, position, result, depth);
    const auto macro = m_macros.find(upper);
    if (macro != m_macros.end())
        return EvaluateMacro(macro->second, text, position, result, depth);
    found = false;
    return true;
}

void ZREvaluationEngine::Assign(const ZRString& name, const ZRString& value)
{
    ZRString entry;
    const auto mapped = m_mappedVars.find(name);
    if (mapped != m_mappedVars.end())
    {
        mapped->second.SetVar(value);
        entry.Format("Set Mapped Var %s = %s", name.GetString(), value.GetString());
    }
    else if (!m_scopes.empty() && m_scopes.back().count(name) != 0)
    {
        m_scopes.back()[name] = value;
        entry.Format("Set Local Var %s = %s", name.GetString(), value.GetString());
    }
    else
    {
        m_globalVars.insert_or_assign(name, value);
        entry.Format("Set Global Var %s = %s", name.GetString(), value.GetString());
    }
    if (IsDebugLog())
        AddDebugLogEntry(entry);
}

bool ZREvaluationEngine::EvaluateFunc(Func0 func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    return func(this, result);
}

bool ZREvaluationEngine::EvaluateFunc(Func1 func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString a;
    if (!Builtins::CutTerms(this, text, position, 1, terms) || !Evaluate(terms[0], a, depth + 1))
        return false;
    return func(this, a, result);
}

bool ZREvaluationEngine::EvaluateFunc(Func2 func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString a, b;
    if (!Builtins::CutTerms(this, text, position, 2, terms) || !Evaluate(terms[0], a, depth + 1) ||
        !Evaluate(terms[1], b, depth + 1))
        return false;
    return func(this, a, b, result);
}

bool ZREvaluationEngine::EvaluateFunc(Func3 func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString a, b, c;
    if (!Builtins::CutTerms(this, text, position, 3, terms) || !Evaluate(terms[0], a, depth + 1) ||
        !Evaluate(terms[1], b, depth + 1) || !Evaluate(terms[2], c, depth + 1))
        return false;
    return func(this, a, b, c, result);
}

bool ZREvaluationEngine::EvaluateFunc(Func4 func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString a, b, c, d;
    if (!Builtins::CutTerms(this, text, position, 4, terms) || !Evaluate(terms[0], a, depth + 1) ||
        !Evaluate(terms[1], b, depth + 1) || !Evaluate(terms[2], c, depth + 1) ||
        !Evaluate(terms[3], d, depth + 1))
        return false;
    return func(this, a, b, c, d, result);
}

bool ZREvaluationEngine::EvaluateFunc(FuncRawValue func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString value;
    if (!Builtins::CutTerms(this, text, position, 2, terms) ||
        !Evaluate(terms[1], value, depth + 1))
        return false;
    return func(this, terms[0], value, result, false);
}

bool ZREvaluationEngine::EvaluateFunc(Func1Depth func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString a;
    if (!Builtins::CutTerms(this, text, position, 1, terms) || !Evaluate(terms[0], a, depth + 1))
        return false;
    return func(this, a, result, depth);
}

bool ZREvaluationEngine::EvaluateFunc(FuncRaw2Depth func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    if (!Builtins::CutTerms(this, text, position, 2, terms))
        return false;
    return func(this, terms[0], terms[1], result, depth);
}

bool ZREvaluationEngine::EvaluateFunc(FuncRaw3Depth func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    if (!Builtins::CutTerms(this, text, position, 3, terms))
        return false;
    return func(this, terms[0], terms[1], terms[2], result, depth);
}

bool ZREvaluationEngine::EvaluateFunc(Func3RawDepth func, const ZRString& text, int position,
                                      ZRString& result, int depth)
{
    std::vector<ZRString> terms;
    ZRString a, b, c;
    if (!Builtins::CutTerms(this, text, position, 4, terms) || !Evaluate(terms[0], a, depth + 1) ||
        !Evaluate(terms[1], b, depth + 1) || !Evaluate(terms[2], c, depth + 1))
        return false;
    return func(this, a, b, c, terms[3], result, depth);
}
