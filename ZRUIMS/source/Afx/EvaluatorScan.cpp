// The macro evaluator's scanners: terms, tokens, function names, parentheses, quotes and
// escapes, and the operators that split an expression.
#include "Evaluator.h"

#include <cstring>

namespace
{
bool EvaluatorIsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '#' || c == '_';
}

bool EvaluatorIsNameChar(char c)
{
    return EvaluatorIsNameStart(c) || (c >= '0' && c <= '9');
}

struct EvaluatorOperator
{
    const char* text;
    int rank;
    const char* function;
};

// A higher rank binds less tightly.
const EvaluatorOperator kEvaluatorOperators[] = {
    {"!", 0, "NOT"},           {"/", 1, "DIVIDE"},        {"*", 2, "MULTIPLY"},
    {"+", 3, "ADD"},           {"-", 3, "SUB"},           {"&", 3, "STRCAT"},
    {"<", 4, "SMALLER"},       {">", 4, "GREATER"},       {">=", 4, "GREATEREQUAL"},
    {"<=", 4, "SMALLEREQUAL"}, {"!=", 4, "NOTEQUAL"},     {"==", 4, "EQUAL"},
    {"&&", 5, "AND"},          {"||", 5, "OR"},           {"=", 6, "ASSIGN"},
    {"+=", 6, "ASSIGNADD"},    {"-=", 6, "ASSIGNSUB"},    {"*=", 6, "ASSIGNMULT"},
    {"/=", 6, "ASSIGNDIV"},    {"&=", 6, "ASSIGNSTRCAT"},
};

const EvaluatorOperator* EvaluatorFindOperator(const ZRString& op)
{
    for (const EvaluatorOperator& entry : kEvaluatorOperators)
        if (op == entry.text)
            return &entry;
    return nullptr;
}
} // namespace

bool ZREvaluationEngine::CheckStringConstant(char& previous, char c)
{
    const bool escaped = previous == '\\' && c != '\0' && std::strchr("\"'\\nrt", c) != nullptr;
    previous = c;
    return escaped;
}

void ZREvaluationEngine::EvaluateStringConstants(ZRString& text)
{
    text.Replace("\\\"", "\"");
    text.Replace("\\'", "'");
    text.Replace("\\r", "\r");
    text.Replace("\\n", "\n");
    text.Replace("\\t", "\t");
    text.Replace("\\\\", "\\");
}

bool ZREvaluationEngine::GetNextTerm(const char* text, ZRString& term, int& position,
                                     const char* separators, bool collapse)
{
    term.Empty();
    const int length = static_cast<int>(std::strlen(text));
    if (position < 0)
        position = 0;
    char previous = '\0';
    bool doubleQuoted = false;
    bool singleQuoted = false;
    bool comment = false;
    int depth = 0;
    int i = position;
    for (; i < length; ++i)
    {
        const char c = text[i];
        if (comment)
        {
            if (c == '\n' || c == '\r')
                comment = false;
            previous = c;
            continue;
        }
        char before = previous;
        const bool escaped = CheckStringConstant(before, c);
        if (c == '"' && !escaped)
            doubleQuoted = !doubleQuoted;
        else if (c == '\'' && !escaped)
            singleQuoted = !singleQuoted;
        if (doubleQuoted || singleQuoted)
        {
            term += c;
        }
        else if (depth == 0 && c == '/' && text[i + 1] == '/')
        {
            comment = true;
        }
        else if (depth == 0 && std::strchr(separators, c) != nullptr)
        {
            ++i;
            if (collapse)
                while (i < length && std::strchr(separators, text[i]) != nullptr)
                    ++i;
            position = i;
            term.Trim();
            return true;
        }
        else
        {
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            if (c != '\n' && c != '\r' && c != '\t')
                term += c;
        }
        previous = c;
    }
    position = length;
    term.Trim();
    return !term.IsEmpty();
}

bool ZREvaluationEngine::GetNextToken(const char* text, ZRString& token, int& position)
{
    token.Empty();
    const int length = static_cast<int>(std::strlen(text));
    if (position < 0)
        position = 0;
    bool quoted = false;
    for (int i = position; i < length; ++i)
    {
        const char c = text[i];
        if (c == '"' || c == '\'')
            quoted = !quoted;
        if (!quoted && (c == ',' || c == ';'))
        {
            position = i + 1;
            token.Trim();
            return true;
        }
        if (!quoted && (c == '\t' || c == '\n' || c == '\r'))
            continue;
        token += c;
    }
    position = length;
    token.Trim();
    return !token.IsEmpty();
}

int ZREvaluationEngine::FindMatchingBraces(const ZRString& text, int start)
{
    int count = 0;
    for (int i = start < 0 ? 0 : start; i < text.GetLength(); ++i)
    {
        if (text[i] == '(')
            ++count;
        else if (text[i] == ')' && --count == 0)
            return i;
    }
    return -1;
}

void ZREvaluationEngine::RemoveParantheses(ZRString& text)
{
    text.Trim();
    while (text.GetLength() > 2 && text[0] == '(' &&
           FindMatchingBraces(text, 0) == text.GetLength() - 1)
    {
        text = text.Mid(1, text.GetLength() - 2);
        text.Trim();
    }
}

ZRString ZREvaluationEngine::GetFunctionName(const ZRString& text, int& position)
{
    position = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '.')
            return ZRString();
        if (text[i] == '(')
        {
            position = i;
            ZRString name = text.Left(i);
            name.Trim();
            name.MakeUpper();
            return name;
        }
    }
    return ZRString();
}

bool ZREvaluationEngine::ExtractParameters(ZRString text, ZRString& inner)
{
    text.Trim();
    const int length = text.GetLength();
    if (length <= 1 || text[0] != '(' || text[length - 1] != ')')
        return false;
    inner = text.Mid(1, length - 2);
    return true;
}

bool ZREvaluationEngine::GetNextFormulaToken(const ZRString& text, ZRString& token, int& position,
                                             bool& isName)
{
    const int length = text.GetLength();
    if (position < 0 || position >= length)
        return false;
    const int start = position;
    isName = EvaluatorIsNameStart(text[position]);
    if (isName)
        while (position < length && EvaluatorIsNameChar(text[position]))
            ++position;
    else
        while (position < length && !EvaluatorIsNameStart(text[position]))
            ++position;
    token = text.Mid(start, position - start);
    return true;
}

ZRString ZREvaluationEngine::MakeOperator(char c, char next)
{
    switch (c)
    {
    case '+':
    case '-':
    case '*':
    case '/':
    case '<':
    case '>':
    case '=':
    case '!':
    {
        ZRString op(c, 1);
        if (next == '=')
            op += '=';
        return op;
    }
    case '&':
        if (next == '&')
            return ZRString("&&");
        return ZRString(next == '=' ? "&=" : "&");
    case '|':
        return ZRString(next == '|' ? "||" : "");
    default:
        return ZRString();
    }
}

int ZREvaluationEngine::GetOperatorRank(const ZRString& op)
{
    const EvaluatorOperator* entry = EvaluatorFindOperator(op);
    return entry != nullptr ? entry->rank : -1;
}

ZRString ZREvaluationEngine::GetFunctionFromOperator(const ZRString& op, int& form)
{
    const EvaluatorOperator* entry = EvaluatorFindOperator(op);
    form = op == "!" ? 2 : 0;
    return entry != nullptr ? ZRString(entry->function) : ZRString();
}

int ZREvaluationEngine::GetOperator(const char* text, ZRString& op)
{
    op.Empty();
    int bestRank = -1;
    int bestPosition = -1;
    char previous = '\0';
    bool doubleQuoted = false;
    bool singleQuoted = false;
    int depth = 0;
    const int length = static_cast<int>(std::strlen(text));
    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        const bool escaped = CheckStringConstant(previous, c);
        if (c == '"' && !escaped)
            doubleQuoted = !doubleQuoted;
        else if (c == '\'' && !escaped)
            singleQuoted = !singleQuoted;
        if (doubleQuoted || singleQuoted)
            continue;
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (depth != 0)
            continue;
        const ZRString candidate = MakeOperator(c, text[i + 1]);
        if (candidate.IsEmpty())
            continue;
        const int rank = GetOperatorRank(candidate);
        // Among operators of one rank the rightmost wins, so that they group from the left.
        if (rank >= bestRank)
        {
            bestRank = rank;
            bestPosition = i + 1;
            op = candidate;
        }
        if (candidate.GetLength() == 2)
            CheckStringConstant(previous, text[++i]);
    }
    return bestPosition;
}
