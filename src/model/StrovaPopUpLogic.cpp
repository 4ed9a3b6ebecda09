#include "model/StrovaPopUpLogic.h"

#include "globe/StrovaModel.h"

StrovaPopUpLogic::StrovaPopUpLogic(QObject *parent) : QObject(parent) {}

void StrovaPopUpLogic::setStateChoice(int v)
{
    if (m_stateChoice == v)
        return;
    m_stateChoice = v;
    emit stateChoiceChanged();
}

void StrovaPopUpLogic::setFeaturedChoice(int v)
{
    if (m_featuredChoice == v)
        return;
    m_featuredChoice = v;
    emit featuredChoiceChanged();
}

QVariantList StrovaPopUpLogic::selectedArrVariant() const
{
    QVariantList out;
    for (int v : m_selectedArr)
        out.append(v);
    return out;
}

StrovaModel *StrovaPopUpLogic::model() const
{
    return m_model ? m_model.data() : StrovaModel::getInstance();
}

void StrovaPopUpLogic::setModel(StrovaModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void StrovaPopUpLogic::okClick()
{
    m_selectedArr = {m_stateChoice, m_featuredChoice};
    emit selectedArrChanged();
    m_saveOkCallBack(m_selectedArr);
    emit saveOk(selectedArrVariant());
    closePopup();
}

void StrovaPopUpLogic::closePopup()
{
    // Once OK has been used, leaving keeps the shown choices as the filter the next
    // filtering uses; before that the stored filter is left alone.
    if (m_selectedArr.size() > 1)
        model()->setFilterScoreArr_scoreView({m_stateChoice, m_featuredChoice});
    emit closeRequested();
}

void StrovaPopUpLogic::gotoLeagueChoiseView()
{
    m_gotoLeagueView();
    emit leagueViewRequested();
    closePopup();
}
