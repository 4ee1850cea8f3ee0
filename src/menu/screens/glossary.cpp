/*
 * Joins a heading and the explanations of the game's terms into one rich text, in one language,
 * for a caller to draw. The terms form a constant table with a row for each term and a column for
 * each language; the language picks the column, and a loop takes the rows from top to bottom, so
 * the order of the table is the order of reading. Nothing is kept between calls. A new term needs
 * only a new row, with its texts in the order Turkish, English, Spanish, Portuguese, French,
 * Russian, Chinese, Japanese.
 */
#include "menu/screens/glossary.h"

#include "menu/styles.h"

namespace menu {
namespace {

// Plain text, unlike the terms, which carry their own bold tags: GlossaryText adds the heading's
// colour and size. The capitals are typed in, as nothing here converts the case. It is indexed
// with the same language as the terms, so the heading and the list below it cannot end up in
// different languages.
constexpr LocalizedOrTurkish kHeading{"TERİMLER", "TERMS",   "TÉRMINOS", "TERMOS",
                                      "LEXIQUE",  "ТЕРМИНЫ", "术语",     "用語集"};

// Each term is the word on the table's button or rule. Where players know it by another, that follows.
// clang-format off
constexpr LocalizedOrTurkish kTerms[] = {
    {"<b>Çek:</b> Bir kart daha iste.",
     "<b>Hit:</b> Take another card.",
     "<b>Pedir:</b> Recibe otra carta.",
     "<b>Pedir:</b> Receba mais uma carta.",
     "<b>Tirer\u00a0:</b> Prenez une carte de plus.",
     "<b>Еще:</b> взять ещё одну карту.",
     "<b>命中（要牌）：</b>再拿一张牌。",
     "<b>ヒット：</b>カードをもう1枚引きます。"},
    {"<b>Dur:</b> Başka kart çekme ve sırayı kasaya bırak.",
     "<b>Stand:</b> Take no more cards, and let the dealer play.",
     "<b>Plantarse:</b> No tomes más cartas y cede el turno al croupier.",
     "<b>Parar:</b> Não peça mais cartas e passe a vez ao crupiê.",
     "<b>Rester\u00a0:</b> Ne prenez plus de carte et laissez jouer le croupier.",
     "<b>Достаточно:</b> больше не брать карт и передать ход дилеру.",
     "<b>停止（停牌）：</b>不再拿牌，轮到庄家行动。",
     "<b>スタンド：</b>カードを引かずに、ディーラーの番にします。"},
    {"<b>Katla:</b> Bahsini ikiye katla, yalnızca bir kart çek ve dur.",
     "<b>Double Down:</b> Double your bet, take exactly one more card, and stand.",
     "<b>Doblar:</b> Duplica tu apuesta, recibe una sola carta más y plántate.",
     "<b>Dobrar:</b> Duplique a aposta, receba só mais uma carta e pare.",
     "<b>Doubler\u00a0:</b> Doublez votre mise, prenez une seule carte de plus et restez.",
     "<b>Дабл:</b> удвоить ставку, взять ровно одну карту и остановиться.",
     "<b>加倍：</b>赌注加倍，只再拿一张牌，然后停牌。",
     "<b>ダブル（ダブルダウン）：</b>ベットを2倍にし、1枚だけ引いてスタンドします。"},
    {"<b>Ayır:</b> Aynı değerdeki iki kartı iki ayrı el olarak oyna. İkinci el için aynı bahsi koyarsın.",
     "<b>Split:</b> Play two cards of the same value as two hands. The second hand takes a bet equal to the first.",
     "<b>Dividir:</b> Juega dos cartas del mismo valor como dos manos. La segunda lleva una apuesta igual a la primera.",
     "<b>Dividir:</b> Jogue duas cartas do mesmo valor como duas mãos. A segunda leva uma aposta igual à primeira.",
     "<b>Séparer\u00a0:</b> Jouez deux cartes de même valeur en deux mains. La seconde reçoit une mise égale à la première.",
     "<b>Сплит:</b> разделить две карты одного достоинства на две руки. На вторую делается такая же ставка.",
     "<b>分开（分牌）：</b>把两张点数相同的牌分成两手，第二手需下同样的赌注。",
     "<b>スプリット：</b>同じ点数の2枚を2つの手に分けます。2つ目の手にも同額を賭けます。"},
    {"<b>Sigorta:</b> Kasanın açık kartı as olduğunda, bahsinin yarısıyla onun yirmibir yaptığına oynarsın. Bire iki öder.",
     "<b>Insurance:</b> When the dealer shows an ace, a side bet of half your stake that the dealer has blackjack. It pays 2 to 1.",
     "<b>Seguro:</b> Si el croupier muestra un as, puedes jugarte la mitad de tu apuesta a que tiene blackjack. Paga 2 a 1.",
     "<b>Seguro:</b> Se o crupiê mostrar um ás, arrisque metade da aposta em como ele tem blackjack. Paga 2 para 1.",
     "<b>Assurance\u00a0:</b> Si le croupier montre un as, pariez la moitié de votre mise qu'il a un blackjack. Elle paie 2 contre 1.",
     "<b>Страховка:</b> если у дилера открыт туз, можно поставить половину ставки на то, что у него блэкджек. Выплата 2 к 1.",
     "<b>保险：</b>庄家明牌为A时，可用一半赌注押庄家是二十一点，赔率为2比1。",
     "<b>インシュランス：</b>ディーラーの表のカードがエースのとき、ベットの半額をディーラーのブラックジャックに賭けます。配当は2対1です。"},
    {"<b>Vazgeç:</b> İlk iki kartından sonra elden çekil ve bahsinin yarısını geri al.",
     "<b>Surrender:</b> Give up your first two cards, and get half of your bet back.",
     "<b>Rendirse:</b> Abandona con tus dos primeras cartas y recupera la mitad de la apuesta.",
     "<b>Desistir:</b> Abandone a mão com as duas primeiras cartas e recupere metade da aposta.",
     "<b>Abandonner\u00a0:</b> Renoncez à vos deux premières cartes et récupérez la moitié de votre mise.",
     "<b>Отказ:</b> сдаться после первых двух карт и вернуть половину ставки.",
     "<b>放弃（投降）：</b>拿到前两张牌后放弃本局，收回一半赌注。",
     "<b>サレンダー：</b>最初の2枚で勝負を降り、ベットの半額を取り戻します。"},
    {"<b>5 Kart Charlie:</b> Bu kural açıkken, 21'i geçmeden beş karta ulaşan el kazanır.",
     "<b>5-Card Charlie:</b> With this rule on, a hand that reaches five cards without going over 21 wins.",
     "<b>Charlie de 5 cartas:</b> Con esta regla, gana la mano que llega a cinco cartas sin pasarse de 21.",
     "<b>Charlie de 5 cartas:</b> Com esta regra, ganha a mão que chegar a cinco cartas sem passar de 21.",
     "<b>Charlie à 5 cartes\u00a0:</b> Avec cette règle, une main de cinq cartes qui ne dépasse pas 21 gagne.",
     "<b>Чарли из 5 карт:</b> по этому правилу рука из пяти карт без перебора выигрывает.",
     "<b>五张牌Charlie（五小龙）：</b>启用此规则后，拿满五张牌而不爆牌即获胜。",
     "<b>5カードチャーリー：</b>このルールでは、21を超えずに5枚そろえると勝ちになります。"},
    {"<b>Üçe Katlama:</b> Katlamak gibidir, ama bahsin üç katına çıkar.",
     "<b>Triple Down:</b> Like a double down, but your bet is tripled.",
     "<b>Triplicar:</b> Igual que doblar, pero la apuesta se multiplica por tres.",
     "<b>Triplicar:</b> Tal como dobrar, mas a aposta passa para o triplo.",
     "<b>Tripler\u00a0:</b> Comme doubler, mais votre mise est multipliée par trois.",
     "<b>Трипл:</b> то же, что дабл, но ставка утраивается.",
     "<b>三倍下注：</b>与加倍相同，但赌注变为三倍。",
     "<b>トリプル・ダウン：</b>ダブルダウンと同じですが、ベットが3倍になります。"},
    {"<b>Deste Kullanımı:</b> Kartlar yeniden karıştırılmadan önce dağıtılan kısım. Ne kadar büyükse kart saymak o kadar işe yarar.",
     "<b>Deck Penetration:</b> The share of the cards that is dealt before they are shuffled again. The deeper it is, the more counting pays.",
     "<b>Penetración de barajas:</b> La parte de las cartas que se reparte antes de volver a barajar. Cuanto mayor es, más sirve contar.",
     "<b>Utilização do baralho:</b> A parte das cartas que é dada antes de voltar a baralhar. Quanto maior, mais compensa contar.",
     "<b>Utilisation du paquet\u00a0:</b> La part du sabot distribuée avant un nouveau mélange. Plus elle est grande, plus le comptage paie.",
     "<b>Разделенная колода (срезка):</b> доля карт, которую раздают до новой перетасовки. Чем она больше, тем полезнее подсчёт.",
     "<b>板面穿透（发牌深度）：</b>重新洗牌前发出的牌所占的比例。比例越高，算牌越有用。",
     "<b>デッキ・ペネトレーション：</b>次のシャッフルまでに配られるカードの割合です。高いほどカウンティングが有効です。"},
    {"<b>Sert El:</b> İçinde 11 sayılan as bulunmayan el.",
     "<b>Hard Hand:</b> A hand with no ace that counts as 11.",
     "<b>Mano dura:</b> Una mano sin ningún as que valga 11.",
     "<b>Mão dura:</b> Uma mão sem nenhum ás a valer 11.",
     "<b>Main dure\u00a0:</b> Une main sans as compté pour 11.",
     "<b>Жёсткая рука:</b> рука, в которой нет туза, считающегося за 11.",
     "<b>硬牌：</b>手中没有算作11点的A。",
     "<b>ハードハンド：</b>11として数えるエースがない手です。"},
    {"<b>Yumuşak El:</b> İçinde 11 sayılan bir as bulunan el. Bir kart daha çekmek bu eli yakmaz.",
     "<b>Soft Hand:</b> A hand with an ace that counts as 11. One more card cannot bust it.",
     "<b>Mano blanda:</b> Una mano con un as que vale 11. Con una carta más no puedes pasarte.",
     "<b>Mão suave:</b> Uma mão com um ás a valer 11. Mais uma carta não a faz rebentar.",
     "<b>Main souple\u00a0:</b> Une main avec un as compté pour 11. Une carte de plus ne peut pas la faire sauter.",
     "<b>Мягкая рука:</b> рука с тузом, который считается за 11. Ещё одна карта не даст перебора.",
     "<b>软牌：</b>手中有一张算作11点的A，再拿一张牌也不会爆牌。",
     "<b>ソフトハンド：</b>11として数えるエースがある手です。もう1枚引いてもバーストしません。"},
};
// clang-format on

}  // namespace

// `size` is meant to be the size of the style that the caller draws the text in. The terms get no
// size tag and so take that style's size, while the heading and the gaps are tagged with sizes
// worked out from `size`. With 30, the heading is set in 36 and the gaps in 15; if the style
// itself used 20, the terms would shrink but the heading and gaps would not, and the proportions
// would be lost. A caller that changes one has to change the other.
std::string GlossaryText(LanguageIndex language, double size) {
    // The colour is applied inside and the size around it, so both end with the heading and do not
    // reach the terms. The factor keeps the heading a fifth larger than the text at any size: 25
    // gives 30. No line break is added here, because the loop puts one before every term, the
    // first included.
    std::string text = SizeTag(1.2 * size, RedHeading(kHeading[language]));
    // The gap goes before each term, not after it, so the first one parts the heading from the
    // list and the text ends without an empty line. Of its two line breaks, the first ends the
    // line before and the second leaves an empty one. Their tag has half the text's size, which
    // makes that empty line lower than a line of text: with a size of 24 it is set in 12. The term
    // follows outside the tag; inside it, the explanation would be halved as well.
    for (const LocalizedOrTurkish& term : kTerms)
        text.append(SizeTag(size / 2, "\n\n")).append(term[language]);
    // The text holds its own copy of the characters, so the caller may keep or change it without
    // touching the table.
    return text;
}

}  // namespace menu
