// ZRVariable, a named formula with a description, as objects, the scene and dialogs list
// their user-defined variables.
#pragma once

#include "ZRFormula.h"

// Stored under numbered keys: "V<i>" with the formula's plain form, "V<i>N" the name, "V<i>D"
// the description and "V<i>U" whether it is a length. The defined flag and the mark are not
// stored.
class ZRUIMS_API ZRVariable : public ZRFormula
{
public:
    ZRVariable();
    // Copies everything, the evaluator included, without registering the copy.
    ZRVariable(const ZRVariable& other);
    ~ZRVariable() override;

    // The formula part, the defined flag, the description and the mark.
    ZRVariable& operator=(const ZRVariable& other);
    // The formula part only.
    ZRVariable& operator=(const ZRFormula& other);

    const ZRString& GetName() const override;
    ZRString GetDescription() const override;
    bool HasUnit() const override;
    void SetName(ZRString name) override;
    virtual void SaveToPropColl(int index, ZRPropertyColl& properties) const;
    // Version 0 and below read the earlier keys "Variable<i>", "...Name", "...Description" and
    // "...HasUnit" and delete those three. The name is stored without registering it.
    virtual void ReadFromPropColl(int index, ZRPropertyColl& properties, int version);

    // A new variable (the caller's) over the given evaluator, registered there under its name.
    ZRVariable* Clone(ZRFormulaEvaluator* evaluator) const;
    // Names, expressions and descriptions equal (case counts) and values within 1e-11.
    bool Compare(const ZRVariable& other) const;
    void SetDescription(const ZRString& description) { m_strDescription = description; }
    // Whether the variable holds a value; lists show the undefined marker otherwise.
    bool IsDefined() const { return m_bDefined; }
    void SetDefined(bool defined) { m_bDefined = defined; }
    // A mark for the owner's own use.
    bool IsMarked() const { return m_bMarked; }
    void SetMarked(bool marked) { m_bMarked = marked; }

    using ZRFormula::ReadFromPropColl;
    using ZRFormula::SaveToPropColl;

protected:
    bool m_bDefined;
    ZRString m_strDescription;
    bool m_bMarked;
};
