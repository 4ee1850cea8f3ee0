/*
 * Holds the words of the instruction pages in eight languages, each paired with the text size it
 * is set at. The rule pages are private constants, gathered in page order into one array that the
 * drawing code indexes by page number; the title and the closing page's text are exported beside
 * it. Texts and sizes are matched by position alone, so both lists of an entry must keep the same
 * language order.
 */
#include "trainer/screens/instruction_texts.h"

namespace trainer {
namespace {

// "\u00a0" is a space at which no line breaks.

constexpr PageText kWhatCountingIs{
    {"\n\nKart saymak, yirmibirde kasaya karşı avantaj sağlamanın tek yoludur. Bunun için oyuncu, gördüğü tüm yüksek ve düşük kartların hesabını aklında tutar. Kart sayan oyuncu kaybını en aza indirir ve daha az riskle daha büyük oynar.",
     "\n\nCard counting is the only way to gain an edge against the dealer in blackjack. It is done by keeping a running tally of all high and low valued cards seen by the player. Card counting allows players to minimize their loss and bet more with less risk.",
     "\n\nContar cartas es la única forma de sacarle ventaja al croupier en el blackjack. Consiste en llevar la cuenta de todas las cartas altas y bajas que van saliendo. Así puedes reducir tus pérdidas al mínimo y apostar más con menos riesgo.",
     "\n\nContar cartas é a única forma de ganhar vantagem sobre o crupiê no blackjack. Consiste em manter a contagem de todas as cartas altas e baixas que vão saindo. Assim, pode reduzir as perdas ao mínimo e apostar mais com menos risco.",
     "\n\nCompter les cartes est le seul moyen de prendre l’avantage sur le croupier au blackjack. Il s’agit de tenir le compte de toutes les cartes hautes et basses déjà sorties. Vous limitez ainsi vos pertes et misez plus en risquant moins.",
     "\n\nПодсчёт карт\u00a0— единственный способ получить преимущество над дилером в\u00a0блэкджеке. Игрок ведёт счёт всех вышедших старших и\u00a0младших карт. Это позволяет свести потери к\u00a0минимуму и\u00a0ставить больше с\u00a0меньшим риском.",
     "\n\n在二十一点中，算牌是唯一能让您对庄家占据优势的方法。做法是持续累计已经出现的所有大牌和小牌。学会算牌，就能把损失降到最低，以更小的风险下更大的注。",
     "\n\nカードカウンティングは、ブラックジャックでディーラーより優位に立てる唯一の方法です。場に出たハイカードとローカードをすべて数え続けることで、損失を最小限に抑え、より少ないリスクで大きく賭けられます。"},
    {HeightOver(21), HeightOver(22), HeightOver(22), HeightOver(23), HeightOver(23), HeightOver(25),
     HeightOver(19), HeightOver(24)}};

// HeightOver cuts the division to whole pixels before scaling: at a height of 1080, the English 16
// gives 67, and 67 × 0.625 is set as 42. The Japanese lines are broken by hand, but the label
// wraps as well, so they have to stay short enough for its width.
constexpr PageText kLowCards{
    {"Yaygın kart sayma yöntemi Hi-Lo’da 2, 3, 4, 5 ve 6’nın değeri +1’dir.",
     "In the popular card counting method Hi-Lo; cards 2, 3, 4, 5 and 6 has a value of +1.",
     "En el popular método de conteo Hi-Lo, las cartas 2, 3, 4, 5 y 6 valen\u00a0+1.",
     "No popular método de contagem Hi-Lo, as cartas 2, 3, 4, 5 e 6 valem\u00a0+1.",
     "Dans la célèbre méthode de comptage Hi-Lo, les cartes 2, 3, 4, 5 et 6 valent\u00a0+1.",
     "В популярной системе счёта «Хай-Лоу» карты 2, 3, 4, 5 и\u00a06 имеют значение\u00a0+1.",
     "在常用的高低算牌法（Hi-Lo）中，2、3、4、5、6都记为+1。",
     "定番のハイロー方式では\n2、3、4、5、6のカードを\n+1と数えます。"},
    {HeightOver(18), HeightOver(16), HeightOver(16), HeightOver(16), HeightOver(17), HeightOver(17),
     HeightOver(14), HeightOver(18)}};

// HeightOver takes only whole divisors, so 19.5 is written as a share. The fraction needs its
// decimal point: 1 / 19.5 is about 0.051, while 1 / 20 would be integer division and set the text
// at size 0. At a height of 1080 the share gives 55.4 × 0.625, rounded to 35.
constexpr PageText kHighCards{
    {"Hi-Lo’da 10, Vale, Kız, Papaz ve As’ın değeri -1’dir. Yani masaya bu kartlardan biri geldiğinde toplam 1 azalır.",
     "In Hi-Lo; cards 10, Jack, Queen, King and Ace have a value of -1. So whenever any of these cards are dealt to table, count becomes 1 less.",
     "En Hi-Lo, el 10, la jota, la reina, el rey y el as valen\u00a0-1. Cada vez que sale una de estas cartas, la cuenta baja en 1.",
     "No Hi-Lo, o 10, o valete, a dama, o rei e o ás valem\u00a0-1. Sempre que sai uma destas cartas, a contagem desce 1.",
     "En Hi-Lo, le 10, le valet, la dame, le roi et l’as valent\u00a0-1. Chaque fois qu’une de ces cartes sort, le compte baisse de 1.",
     "В «Хай-Лоу» десятка, валет, дама, король и\u00a0туз имеют значение\u00a0-1. Когда выходит любая из этих карт, счёт уменьшается на\u00a01.",
     "在高低法中，10、J、Q、K、A都记为−1。每发出一张这样的牌，计数就减1。",
     "ハイローでは、10、ジャック、\nクイーン、キング、エースを\n−1と数えます。\nこれらが配られるたびに、\nカウントは1減ります。"},
    {ShareOfHeight(1 / 19.5), ShareOfHeight(1 / 19.5), HeightOver(21), HeightOver(23), HeightOver(21),
     HeightOver(21), HeightOver(18), HeightOver(24)}};

// These three ranks complete the thirteen, after five at +1 and five at -1. As the two groups are
// equally large, a full deck adds up to 0.
constexpr PageText kNeutralCards{
    {"Hi-Lo yönteminde 7, 8 ve 9’un değeri yoktur. Yani masaya bu kartlar geldiğinde toplam değişmez.",
     "In Hi-Lo method, cards 7, 8 and 9 are valueless. So running count doesn't change if these cards are dealt to the table.",
     "En el método Hi-Lo, las cartas 7, 8 y 9 son neutras. La cuenta no cambia cuando salen a la mesa.",
     "No método Hi-Lo, as cartas 7, 8 e 9 são neutras. A contagem não muda quando elas saem para a mesa.",
     "Dans la méthode Hi-Lo, les cartes 7, 8 et 9 sont neutres. Le compte ne change pas quand elles sortent.",
     "В системе «Хай-Лоу» карты 7, 8 и\u00a09 нейтральны. Когда они выходят на стол, текущий счёт не\u00a0меняется.",
     "在高低法中，7、8、9都记为0。发出这些牌时，计数保持不变。",
     "ハイローでは、\n7、8、9のカードは0です。\nこれらが配られても、\nカウントは変わりません。"},
    {ShareOfHeight(1 / 19.5), HeightOver(18), HeightOver(20), HeightOver(20), HeightOver(20), HeightOver(20),
     HeightOver(18), HeightOver(19)}};

// The sum is worked as 1 - 1 - 1 + 0 = -1. The text speaks of the cards below it and lists their
// values in order, so it has to change together with the picture drawn under it.
constexpr PageText kExample{
    {"Örnek: Masada aşağıdaki kartlar olsun. 4, 10, As ve 8’in değerlerinin sırasıyla +1, -1, -1 ve 0 olduğunu öğrendik. O hâlde toplam -1 olur.",
     "Example: Let's assume we have the cards below on our table. We learned that cards 4, 10, Ace and 8 have the values +1, -1, -1 and 0 respectively. So the sum (count) will be -1.",
     "Ejemplo: supongamos que estas cartas están en la mesa. Ya sabemos que el 4, el 10, el as y el 8 valen +1, -1, -1 y 0, respectivamente. Por tanto, la suma (la cuenta) es\u00a0-1.",
     "Exemplo: imagine que estas cartas estão na mesa. Já sabemos que o 4, o 10, o ás e o 8 valem +1, -1, -1 e 0, respetivamente. Logo, a soma (a contagem) é\u00a0-1.",
     "Exemple\u00a0: les cartes ci-dessous sont sur la table. Nous savons que le 4, le 10, l’as et le 8 valent respectivement +1, -1, -1 et 0. La somme (le compte) est donc de\u00a0-1.",
     "Пример: на столе лежат эти карты. Мы уже знаем, что 4, 10, туз и\u00a08 имеют значения +1, -1, -1 и\u00a00 соответственно. Значит, сумма (счёт) равна\u00a0-1.",
     "例如：桌上有下面这几张牌。我们已经知道，4、10、A、8分别记为+1、−1、−1、0，所以总和（计数）是−1。",
     "例：テーブルに下のカードがあるとします。4、10、エース、8はそれぞれ+1、−1、−1、0なので、合計（カウント）は−1になります。"},
    {ShareOfHeight(0.046), ShareOfHeight(0.046), ShareOfHeight(0.043), ShareOfHeight(0.043),
     ShareOfHeight(0.043), ShareOfHeight(0.0415), ShareOfHeight(0.05), ShareOfHeight(0.043)}};

// The advantage follows from a full deck adding up to 0: at a count of +5, five more low cards
// than high ones have gone, so the rest holds five more high than low. The Chinese text is much
// shorter and is set larger: at a height of 720, its 0.06 gives 27, where 0.042 gives 19.
constexpr PageText kShuffling{
    {"Deste karıştırılınca toplam sıfırlanır. Toplam ne kadar yüksekse avantajın da o kadar büyüktür, çünkü destede o kadar çok yüksek kart kalmıştır.",
     "When deck is shuffled count is reset to zero. Also; the higher the count, the more advantage you got. The higher the number, the more high cards are left to be played.",
     "Al barajar, la cuenta vuelve a cero. Además, cuanto más alta sea la cuenta, mayor será tu ventaja, porque quedan más cartas altas por salir.",
     "Quando as cartas são baralhadas, a contagem volta a zero. Quanto mais alta for a contagem, maior é a sua vantagem, pois restam mais cartas altas por sair.",
     "Quand les cartes sont mélangées, le compte repart de zéro. Plus il est élevé, plus votre avantage est grand, car il reste davantage de cartes hautes à jouer.",
     "Когда колоду тасуют, счёт обнуляется. Чем выше счёт, тем больше ваше преимущество: в\u00a0колоде осталось больше старших карт.",
     "洗牌后，计数归零。计数越高，说明剩下的大牌越多，您的优势也就越大。",
     "デッキがシャッフルされると、カウントは0に戻ります。カウントが高いほど残りのハイカードが多く、プレイヤーに有利です。"},
    {ShareOfHeight(0.043), ShareOfHeight(0.047), ShareOfHeight(0.042), ShareOfHeight(0.042),
     ShareOfHeight(0.042), ShareOfHeight(0.042), ShareOfHeight(0.06), ShareOfHeight(0.042)}};

}  // namespace

// The extern declaration in the header gives this constexpr external linkage. Were the header not
// included here, the constant would be private to this source and other sources could not link to
// it. The same holds for the two exported constants below.
constexpr PageText kInstructionsTitle{
    {"KART SAYMAK", "CARD COUNTING", "CONTEO DE CARTAS", "CONTAGEM DE CARTAS", "COMPTER LES CARTES",
     "ПОДСЧЕТА КАРТ", "算牌", "カードの計算"},
    {HeightOver(14), HeightOver(14), HeightOver(17), HeightOver(17), HeightOver(17), HeightOver(17),
     HeightOver(14), HeightOver(14)}};

// The index is the page number, so the order must match the table of pictures and buttons in the
// drawing code: entry 4 is the example, and entry 4 there shows the example's cards. The texts are
// copied in, so they have to be defined above.
constexpr std::array<PageText, InstructionCarousel::kRulePages> kRuleTexts{
    kWhatCountingIs, kLowCards, kHighCards, kNeutralCards, kExample, kShuffling};

// Only the English text has places to fill, though the drawing code passes both sizes for every
// language. It passes shares of 0.03 and 0.08, which at a height of 1080 come to 20.25 for the gap
// and 54 for the last word.
constexpr PageText kReadyText{
    {"Hazır olduğunda ilk kartı gönderiyorum. Hazır mısın?",
     "We will deal the first card when you are ready<size=%1>\n\n</size><b><size=%2>Ready?</size></b>",
     "Repartire la primera carta cuando estés listo. ¿Listo?",
     "Irei dar a primeira carta quando estiver pronto. Pronto?",
     "Je donnerai la première carte quand vous serez prêt. Prêt?",
     "Я раздам первую карту, когда вы будете готовы. Вы готовы?",
     "当您准备好时，我会发第一张牌。准备好了吗？",
     "準備が整ったら、初めのカードを配ります。準備はよろしいですか？"},
    {ShareOfHeight(0.07), ShareOfHeight(0.06), ShareOfHeight(0.07), ShareOfHeight(0.06), ShareOfHeight(0.065),
     ShareOfHeight(0.06), ShareOfHeight(0.07), ShareOfHeight(0.059)}};

}  // namespace trainer
