<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>About</name>
    <message>
        <source>About Rovu</source>
        <translation>Rovu का परिचय</translation>
    </message>
    <message>
        <source>Hope you enjoy the game!</source>
        <translation>खेल का आनंद लें!</translation>
    </message>
    <message>
        <source>Visit :</source>
        <translation>देखें:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>ईमेल:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>GNU GPL, संस्करण 3 या बाद के अंतर्गत मुक्त सॉफ़्टवेयर</translation>
    </message>
    <message>
        <source>Made by the Rovu team</source>
        <translation>Rovu टीम द्वारा बनाया गया</translation>
    </message>
</context>
<context>
    <name>AutoDice</name>
    <message>
        <source>Automatic Dice</source>
        <translation>अपने-आप पासा</translation>
    </message>
    <message>
        <source>Choose players whose dice will be thrown automatically.</source>
        <translation>वे खिलाड़ी चुनें जिनका पासा अपने-आप फेंका जाएगा।</translation>
    </message>
    <message>
        <source>Show/hide more options</source>
        <translation>और विकल्प दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>At Game Start</source>
        <translation>खेल की शुरुआत में</translation>
    </message>
    <message>
        <source>When you start a game...</source>
        <translation>जब आप खेल शुरू करते हैं...</translation>
    </message>
    <message>
        <source>&amp;Show this dialog</source>
        <translation>यह संवाद दिखाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>Show this dialog when game starts
(show this dialog manually by &apos;Options-&gt;Auto Throw Dice&apos;)</source>
        <translation>खेल शुरू होने पर यह संवाद दिखाएँ
(हाथ से: &quot;विकल्प-&gt;अपने-आप पासा&quot;)</translation>
    </message>
    <message>
        <source>Co&amp;mputer players checked</source>
        <translation>कंप्यूटर खिलाड़ी चुने हुए (&amp;M)</translation>
    </message>
    <message>
        <source>Check computer players automatically next time a game starts</source>
        <translation>अगले खेल की शुरुआत में कंप्यूटर खिलाड़ियों को अपने-आप चुनें</translation>
    </message>
    <message>
        <source>&amp;Human players checked</source>
        <translation>इंसानी खिलाड़ी चुने हुए (&amp;H)</translation>
    </message>
    <message>
        <source>Check human players automatically next time a game starts</source>
        <translation>अगले खेल की शुरुआत में इंसानी खिलाड़ियों को अपने-आप चुनें</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Status line</source>
        <translation>स्थिति पंक्ति</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>लाल (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>हरा (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>पीला (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>नीला (&amp;B)</translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation>%1+%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rovu, a race board game for two to four colours.</source>
        <translation>Rovu, दो से चार रंगों के लिए एक दौड़ वाला बोर्ड खेल।</translation>
    </message>
    <message>
        <source>A saved game (.rov) or a rules file (.rul) to load at start.</source>
        <translation>शुरुआत में खोलने के लिए एक सहेजा हुआ खेल (.rov) या नियमों की फ़ाइल (.rul)।</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[फ़ाइल]</translation>
    </message>
    <message>
        <source>rovu: only one file can be opened at a time
</source>
        <translation>rovu: एक बार में केवल एक फ़ाइल खोली जा सकती है
</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>ठीक है (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Display</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>&amp;Moving counters travel square by square</source>
        <translation>चलती गोटियाँ खाना-दर-खाना चलें (&amp;M)</translation>
    </message>
    <message>
        <source>Show each move square by square, a captured counter going home</source>
        <translation>हर चाल खाना-दर-खाना दिखाएँ, कटी गोटी का बाड़े में लौटना भी</translation>
    </message>
    <message>
        <source>Mark the squares a counter can &amp;reach</source>
        <translation>जिन खानों तक गोटी पहुँच सकती है उन्हें चिह्नित करें (&amp;R)</translation>
    </message>
    <message>
        <source>Mark where the framed counters can go, and the suggested move</source>
        <translation>दिखाएँ कि घेरी गई गोटियाँ कहाँ जा सकती हैं, और सुझाई गई चाल</translation>
    </message>
    <message>
        <source>&amp;Scale the board with the window</source>
        <translation>बोर्ड को खिड़की के साथ बड़ा-छोटा करें (&amp;S)</translation>
    </message>
    <message>
        <source>Let the board grow and shrink with the window</source>
        <translation>बोर्ड खिड़की के साथ बड़ा और छोटा हो</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>ध्वनियाँ चलाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>The die, the moves, captures, finishes and the end of the game are heard</source>
        <translation>पासा, चालें, गोटी मारना, रंग का पूरा होना और खेल का अंत सुनाई देते हैं</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>आवाज़ (&amp;V):</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>&amp;Look:</source>
        <translation>रूप (&amp;L):</translation>
    </message>
    <message>
        <source>Usual</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>उच्च कंट्रास्ट</translation>
    </message>
    <message>
        <source>Mar&amp;k the counters:</source>
        <translation>गोटियों पर निशान (&amp;K):</translation>
    </message>
    <message>
        <source>As the look has it</source>
        <translation>रूप के अनुसार</translation>
    </message>
    <message>
        <source>By shape</source>
        <translation>आकार से</translation>
    </message>
    <message>
        <source>By letter</source>
        <translation>अक्षर से</translation>
    </message>
    <message>
        <source>A mark of its own on each colour&apos;s counters, so colours need not be told apart</source>
        <translation>हर रंग की गोटियों पर अपना निशान, ताकि रंग पहचानने की ज़रूरत न पड़े</translation>
    </message>
</context>
<context>
    <name>Fileio</name>
    <message>
        <source>Write access to specified file denied.</source>
        <translation>बताई गई फ़ाइल में लिखने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Read access to specified file denied.</source>
        <translation>बताई गई फ़ाइल पढ़ने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Specified file is not a Rovu file or its format is not compatible with current version.</source>
        <translation>बताई गई फ़ाइल Rovu की फ़ाइल नहीं है, या उसका प्रारूप इस संस्करण से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Invalid number in procedure SaveNumber, might cause error while loading this file.</source>
        <translation>सहेजते समय अमान्य संख्या (SaveNumber); यह फ़ाइल खोलते समय त्रुटि हो सकती है।</translation>
    </message>
    <message>
        <source>Game Type will not be restored since a game has already started.</source>
        <translation>खेल का लक्ष्य नहीं बदला जाएगा, क्योंकि एक खेल चल रहा है।</translation>
    </message>
    <message>
        <source>Game Type doesn&apos;t match. Can&apos;t proceed without restoring game type.
Restore game type?</source>
        <translation>खेल का लक्ष्य मेल नहीं खाता। फ़ाइल का लक्ष्य लिए बिना आगे नहीं बढ़ सकते।
फ़ाइल का लक्ष्य लें?</translation>
    </message>
    <message>
        <source>Extra Throw rules don&apos;t match.
Restore extra throw rules?</source>
        <translation>अतिरिक्त पासों के नियम मेल नहीं खाते।
फ़ाइल के नियम लें?</translation>
    </message>
    <message>
        <source>Discard three sixes rule doesn&apos;t match.
Restore discard three sixes rule?</source>
        <translation>तीन छक्कों का नियम मेल नहीं खाता।
फ़ाइल का तीन छक्कों वाला नियम लें?</translation>
    </message>
    <message>
        <source>Jump Doubles rule doesn&apos;t match.
Restore Jump Doubles rule?</source>
        <translation>जोड़ी के ऊपर से कूदने का नियम मेल नहीं खाता।
फ़ाइल का नियम लें?</translation>
    </message>
    <message>
        <source>Ignore Stars rule doesn&apos;t match.
Restore Ignore Stars rule?</source>
        <translation>तारों का नियम मेल नहीं खाता।
फ़ाइल का तारों वाला नियम लें?</translation>
    </message>
    <message>
        <source>Kill for Home rule doesn&apos;t match.
Restore Kill for Home rule?</source>
        <translation>&quot;केंद्र जाने के लिए काटना ज़रूरी&quot; नियम मेल नहीं खाता।
फ़ाइल का नियम लें?</translation>
    </message>
    <message>
        <source>Probability of six doesn&apos;t match.
Restore probability of six?</source>
        <translation>छक्के की संभावना मेल नहीं खाती।
फ़ाइल की संभावना लें?</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game has not started.</source>
        <translation>खेल सहेजा नहीं जा सकता, क्योंकि खेल अभी शुरू नहीं हुआ है।</translation>
    </message>
    <message>
        <source>Can&apos;t save game because game is over: a finished game cannot be loaded again. Its rules can be saved as a rules file (.rul).</source>
        <translation>खेल सहेजा नहीं जा सकता, क्योंकि वह समाप्त हो चुका है: समाप्त खेल फिर से खोला नहीं जा सकता। उसके नियम नियमों की फ़ाइल (.rul) के रूप में सहेजे जा सकते हैं।</translation>
    </message>
    <message>
        <source>aim of game</source>
        <translation>खेल का लक्ष्य</translation>
    </message>
    <message>
        <source>bonus throws</source>
        <translation>अतिरिक्त पासे</translation>
    </message>
    <message>
        <source>penalty for 3 sixes</source>
        <translation>3 छक्कों पर दंड</translation>
    </message>
    <message>
        <source>probability of six</source>
        <translation>छक्के की संभावना</translation>
    </message>
    <message>
        <source>counters</source>
        <translation>गोटियाँ</translation>
    </message>
    <message>
        <source>counters ready</source>
        <translation>तैयार गोटियाँ</translation>
    </message>
    <message>
        <source>jumping over doubles</source>
        <translation>जोड़ी के ऊपर से कूदना</translation>
    </message>
    <message>
        <source>stars ignored</source>
        <translation>अनदेखे तारे</translation>
    </message>
    <message>
        <source>kill needed to go home</source>
        <translation>केंद्र जाने के लिए काटना ज़रूरी</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>फ़ाइल %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 एक फ़ोल्डर है, फ़ाइल नहीं।</translation>
    </message>
    <message>
        <source>You have no permission to read %1.</source>
        <translation>आपको %1 पढ़ने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <translation>%1 पढ़ा नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2.</source>
        <translation>%1 में लिखा नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>Rules loaded from %1; Ok puts them in force.</source>
        <translation>%1 से नियम खोले गए; &quot;ठीक है&quot; से वे लागू होंगे।</translation>
    </message>
    <message>
        <source>They are the rules already shown.</source>
        <translation>ये वही नियम हैं जो पहले से दिख रहे हैं।</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <translation>बदले गए: %1।</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Rule Mismatch</source>
        <translation>नियम मेल नहीं खाता</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>No probability of six.</source>
        <translation>छक्का कभी नहीं।</translation>
    </message>
    <message>
        <source>No biasing of die (Normal).</source>
        <translation>पासा झुका हुआ नहीं (सामान्य)।</translation>
    </message>
    <message>
        <source>%1 sixes out of %2 throws.</source>
        <translation>%2 फेंकों में %1 छक्के।</translation>
    </message>
    <message>
        <source>%1 six out of %2 throws.</source>
        <translation>%2 फेंकों में %1 छक्का।</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>खेल के विकल्प</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>खेल का लक्ष्य</translation>
    </message>
    <message>
        <source>Normal &amp;Game</source>
        <translation>सामान्य खेल (&amp;G)</translation>
    </message>
    <message>
        <source>Select Normal game</source>
        <translation>सामान्य खेल चुनें</translation>
    </message>
    <message>
        <source>E&amp;lemination Game</source>
        <translation>निष्कासन खेल (&amp;L)</translation>
    </message>
    <message>
        <source>Select Elemination game</source>
        <translation>निष्कासन खेल चुनें</translation>
    </message>
    <message>
        <source>Bonus Throws</source>
        <translation>अतिरिक्त पासे</translation>
    </message>
    <message>
        <source>&amp;Throwing a six</source>
        <translation>छक्का आना (&amp;T)</translation>
    </message>
    <message>
        <source>Extra throw for Every Six</source>
        <translation>हर छक्के पर अतिरिक्त पासा</translation>
    </message>
    <message>
        <source>Remo&amp;ving opponent&apos;s counter</source>
        <translation>विरोधी गोटी काटना (&amp;V)</translation>
    </message>
    <message>
        <source>Extra throw for Removing Opponent</source>
        <translation>विरोधी गोटी काटने पर अतिरिक्त पासा</translation>
    </message>
    <message>
        <source>&amp;Moving to Home</source>
        <translation>केंद्र पहुँचना (&amp;M)</translation>
    </message>
    <message>
        <source>Extra throw for Going to Home</source>
        <translation>केंद्र पहुँचने पर अतिरिक्त पासा</translation>
    </message>
    <message>
        <source>&amp;No move possible</source>
        <translation>कोई चाल संभव नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Retry when Can&apos;t Move</source>
        <translation>चाल न हो सके तो फिर से पासा फेंकें</translation>
    </message>
    <message>
        <source>&amp;Die Options</source>
        <translation>पासा (&amp;D)</translation>
    </message>
    <message>
        <source>Current Die&apos;s Biasing status</source>
        <translation>पासा अभी कितना झुका हुआ है</translation>
    </message>
    <message>
        <source>Penalize &amp;3 sixes</source>
        <translation>3 छक्कों पर दंड (&amp;3)</translation>
    </message>
    <message>
        <source>Discard Three Consecutive Sixes</source>
        <translation>लगातार तीन छक्के रद्द करें</translation>
    </message>
    <message>
        <source>&amp;Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Pop up an alert box when discarding 3 sixes</source>
        <translation>3 छक्के रद्द होने पर सूचना दिखाएँ</translation>
    </message>
    <message>
        <source>Co&amp;unters</source>
        <translation>गोटियाँ (&amp;U)</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Number of Counters for each color</source>
        <translation>हर रंग की गोटियों की संख्या</translation>
    </message>
    <message>
        <source>counters,</source>
        <translation>गोटियाँ,</translation>
    </message>
    <message>
        <source>Number of Counters ready on game start</source>
        <translation>खेल की शुरुआत में तैयार गोटियों की संख्या</translation>
    </message>
    <message>
        <source>of them ready.</source>
        <translation>इनमें से तैयार।</translation>
    </message>
    <message>
        <source>Auto Stop Die</source>
        <translation>पासा अपने-आप रुके</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Human</source>
        <translation>इंसान के लिए पासा अपने-आप रुकने का समय</translation>
    </message>
    <message>
        <source> x 0.1 secs for &amp;Human</source>
        <translation> x 0.1 से., इंसान (&amp;H)</translation>
    </message>
    <message>
        <source>Time for Stopping Die for Computer</source>
        <translation>कंप्यूटर के लिए पासा अपने-आप रुकने का समय</translation>
    </message>
    <message>
        <source> x 0.1 secs for Com&amp;puter</source>
        <translation> x 0.1 से., कंप्यूटर (&amp;P)</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>स्वचालन</translation>
    </message>
    <message>
        <source>Ena&amp;ble automatic moves</source>
        <translation>अपने-आप चालें (&amp;B)</translation>
    </message>
    <message>
        <source>Whether computer players move automatically</source>
        <translation>क्या कंप्यूटर खिलाड़ी अपने-आप चलते हैं</translation>
    </message>
    <message>
        <source>Interval for Automatic Computer Moves and Auto Dice Throws</source>
        <translation>कंप्यूटर की अपने-आप चालों और अपने-आप पासों के बीच का समय</translation>
    </message>
    <message>
        <source>x 0.01 secs Interval</source>
        <translation>x 0.01 सेकंड का अंतराल</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>अन्य नियम</translation>
    </message>
    <message>
        <source>Can &amp;jump over doubles</source>
        <translation>जोड़ी के ऊपर से कूद सकते हैं (&amp;J)</translation>
    </message>
    <message>
        <source>Is it possible to Jump Over Doubles?</source>
        <translation>क्या जोड़ी के ऊपर से कूद सकते हैं?</translation>
    </message>
    <message>
        <source>Ignore &amp;white stars</source>
        <translation>सफ़ेद तारों को अनदेखा करें (&amp;W)</translation>
    </message>
    <message>
        <source>Will not treat white stars as stars</source>
        <translation>सफ़ेद तारों को तारे नहीं माना जाएगा</translation>
    </message>
    <message>
        <source>Ignore &amp;base stars</source>
        <translation>आरंभ तारों को अनदेखा करें (&amp;B)</translation>
    </message>
    <message>
        <source>Will not treat base stars as stars</source>
        <translation>आरंभ खानों को तारे नहीं माना जाएगा</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>अकेली चाल अपने-आप चलें</translation>
    </message>
    <message>
        <source>Will play the move Automatically for humans if it is the Only Move</source>
        <translation>अकेली चाल होने पर इंसान की ओर से अपने-आप चलता है</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>केंद्र जाने के लिए काटना ज़रूरी</translation>
    </message>
    <message>
        <source>Must Kill somebody to allow the last peg Home</source>
        <translation>आख़िरी गोटी को केंद्र ले जाने से पहले किसी गोटी को काटना ज़रूरी है</translation>
    </message>
    <message>
        <source>D&amp;efaults</source>
        <translation>मूल नियम (&amp;E)</translation>
    </message>
    <message>
        <source>Restore Original Rules</source>
        <translation>मूल नियम वापस लाएँ</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>पहले जैसा (&amp;R)</translation>
    </message>
    <message>
        <source>Restore Previous Values</source>
        <translation>पिछले मान वापस लाएँ</translation>
    </message>
    <message>
        <source>Can&apos;t change &apos;Aim of the Game&apos; because game has already started.
(Game-&gt;Reset and then change Aim)</source>
        <translation>खेल का लक्ष्य नहीं बदला जा सकता, क्योंकि खेल शुरू हो चुका है।
(खेल-&gt;फिर से शुरू करें, फिर लक्ष्य बदलें)</translation>
    </message>
    <message>
        <source>counter,</source>
        <translation>गोटी,</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>असीमित</translation>
    </message>
    <message>
        <source>Rules in &amp;Force...</source>
        <translation>लागू नियम (&amp;F)...</translation>
    </message>
    <message>
        <source>What the rules as ticked mean for the game</source>
        <translation>चुने गए नियमों का खेल के लिए क्या अर्थ है</translation>
    </message>
    <message>
        <source>Load Rules…</source>
        <translation>नियम खोलें…</translation>
    </message>
    <message>
        <source>Show the rules of a rules file</source>
        <translation>नियमों की फ़ाइल के नियम दिखाएँ</translation>
    </message>
    <message>
        <source>Save Rules…</source>
        <translation>नियम सहेजें…</translation>
    </message>
    <message>
        <source>Save the rules shown as a rules file</source>
        <translation>दिख रहे नियमों को नियमों की फ़ाइल के रूप में सहेजें</translation>
    </message>
    <message>
        <source>%1 is named as a saved game; rules go in a file whose name ends in .rul.</source>
        <translation>%1 का नाम सहेजे गए खेल जैसा है; नियम ऐसी फ़ाइल में जाते हैं जिसका नाम .rul पर ख़त्म हो।</translation>
    </message>
    <message>
        <source>The die never shows a six, but counters start in the yard and need one to come out: a game with these rules can never end.</source>
        <translation>पासे पर कभी छह नहीं आता, पर गोटियाँ घर में शुरू होती हैं और निकलने के लिए छह चाहिए: इन नियमों वाला खेल कभी ख़त्म नहीं हो सकता।</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>(Human to play)</source>
        <translation>(इंसान की बारी)</translation>
    </message>
    <message>
        <source>(Computer to play)</source>
        <translation>(कंप्यूटर की बारी)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>खेल समाप्त</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Rules in force</source>
        <translation>लागू नियम</translation>
    </message>
    <message>
        <source>These are the rules of the game as they are set now, in Game Options (Ctrl+O). Loading a rules file or a saved game can change them; this page then tells the new ones.</source>
        <translation>ये खेल के नियम हैं, जैसे वे अभी खेल के विकल्पों (Ctrl+O) में तय हैं। नियमों की फ़ाइल या सहेजा हुआ खेल खोलने से ये बदल सकते हैं; तब यह पृष्ठ नए नियम बताता है।</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>विषय-सूची</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Rovu पुस्तिका</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>the centre</source>
        <translation>केंद्र</translation>
    </message>
    <message>
        <source>%1 yard</source>
        <translation>%1 बाड़ा</translation>
    </message>
    <message>
        <source>%1 home column, cell %2</source>
        <translation>%1 घर की पंक्ति, खाना %2</translation>
    </message>
    <message>
        <source>square %1</source>
        <translation>खाना %1</translation>
    </message>
    <message>
        <source>%1 (framed)</source>
        <translation>%1 (घेरा हुआ)</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>कीबोर्ड फ़ोकस</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>पासा</translation>
    </message>
    <message>
        <source>Throws in your hand</source>
        <translation>आपके हाथ के अंक</translation>
    </message>
    <message>
        <source>Player to move</source>
        <translation>चलने वाला रंग</translation>
    </message>
    <message>
        <source>Player type</source>
        <translation>खिलाड़ी का प्रकार</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>विजेता</translation>
    </message>
    <message>
        <source>First place</source>
        <translation>पहला स्थान</translation>
    </message>
    <message>
        <source>Second place</source>
        <translation>दूसरा स्थान</translation>
    </message>
    <message>
        <source>Third place</source>
        <translation>तीसरा स्थान</translation>
    </message>
    <message>
        <source>Fourth place</source>
        <translation>चौथा स्थान</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>स्वचालन</translation>
    </message>
    <message>
        <source>%1 (picked)</source>
        <translation>%1 (चुना हुआ)</translation>
    </message>
    <message>
        <source>A throw is due</source>
        <translation>पासा फेंकना बाक़ी है</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rovu - [New Game]</source>
        <translation>Rovu - [नया खेल]</translation>
    </message>
    <message>
        <source>Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul</source>
        <translation>Rovu खेल (*.rov)|*.rov|Rovu खेल के नियम (*.rul)|*.rul</translation>
    </message>
    <message>
        <source>Rovu - %1</source>
        <translation>Rovu - %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset?</source>
        <translation>क्या आप सचमुच खेल फिर से शुरू करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>खेल फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>सलाह</translation>
    </message>
    <message>
        <source>MovesList out of bounds in MovesList::Add().</source>
        <translation>MovesList::Add() में अंकों की सूची भर गई।</translation>
    </message>
    <message>
        <source>Three sixes! Will be discarded.</source>
        <translation>तीन छक्के! ये रद्द होंगे।</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>%1
The settings of this run could not be saved.</source>
        <translation>%1
इस बार की सेटिंग्स सहेजी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>Throws in your Hand</source>
        <translation>आपके हाथ के अंक</translation>
    </message>
    <message>
        <source>Throws in your hand :</source>
        <translation>आपके हाथ के अंक:</translation>
    </message>
    <message>
        <source>Player to move :</source>
        <translation>बारी:</translation>
    </message>
    <message>
        <source>by the Rovu team</source>
        <translation>Rovu टीम की ओर से</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>विजेता</translation>
    </message>
    <message>
        <source>List of Winners</source>
        <translation>विजेताओं की सूची</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>विजेता</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>दूसरा</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>तीसरा</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>चौथा</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>खेल (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>नया खेल (&amp;N)...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>खोलें...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>इस नाम से सहेजें (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>चाल वापस लें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>फिर से शुरू करें (&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>विकल्प (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Player Types...</source>
        <translation>खिलाड़ियों के प्रकार (&amp;P)...</translation>
    </message>
    <message>
        <source>Auto Throw &amp;Dice...</source>
        <translation>अपने-आप पासा (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s Strength...</source>
        <translation>कंप्यूटर की खेल-क्षमता (&amp;C)...</translation>
    </message>
    <message>
        <source>Game &amp;Options...</source>
        <translation>खेल के विकल्प (&amp;O)...</translation>
    </message>
    <message>
        <source>D&amp;isplay...</source>
        <translation>प्रदर्शन (&amp;I)...</translation>
    </message>
    <message>
        <source>A&amp;utomation</source>
        <translation>स्वचालन (&amp;U)</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>संख्याएँ दिखाएँ (&amp;N)</translation>
    </message>
    <message>
        <source>Dumb &quot;Winners&quot; List</source>
        <translation>सादी &quot;विजेता&quot; सूची</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>Get &amp;Suggestion...</source>
        <translation>सलाह लें (&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Tip...</source>
        <translation>आज का सुझाव (&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>परिचय (&amp;A)...</translation>
    </message>
    <message>
        <source>Rovu Handbook</source>
        <translation>Rovu पुस्तिका</translation>
    </message>
    <message>
        <source>Automation: the computers play, and the die is thrown, by themselves</source>
        <translation>स्वचालन: कंप्यूटर अपने आप खेलते हैं, और पासा अपने आप फेंका जाता है</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>पिछला खेल जारी रखें (&amp;C)</translation>
    </message>
    <message>
        <source>Rec&amp;ent</source>
        <translation>हाल की फ़ाइलें (&amp;E)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>दोबारा करें (&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>चालों की सूची (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Review Game...</source>
        <translation>खेल की समीक्षा (&amp;R)...</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>आँकड़े (&amp;I)...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;छोड़ें</translation>
    </message>
</context>
<context>
    <name>MoveList</name>
    <message>
        <source>captures %1</source>
        <translation>%1 को मारता है</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 पूरा हुआ</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>बारी छोड़ता है</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>कोई चाल नहीं</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>बाड़ा</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>केंद्र</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>बोर्ड से बाहर</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>चालें</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>खेल पर लौटें</translation>
    </message>
    <message>
        <source>  (much worse than the best move)</source>
        <translation>  (सबसे अच्छी चाल से बहुत खराब)</translation>
    </message>
</context>
<context>
    <name>MoveMarks</name>
    <message>
        <source>Those counters cannot move with the throws in hand.</source>
        <translation>हाथ के अंकों से वे गोटियाँ नहीं चल सकतीं।</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square; a %2 can.</source>
        <translation>%1 से उस खाने तक नहीं पहुँचा जा सकता; %2 से पहुँचा जा सकता है।</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square. Click the frame to choose other counters.</source>
        <translation>%1 से उस खाने तक नहीं पहुँचा जा सकता। दूसरी गोटियाँ चुनने के लिए घेरे पर क्लिक करें।</translation>
    </message>
    <message>
        <source>A %1 cannot reach that square.</source>
        <translation>%1 से उस खाने तक नहीं पहुँचा जा सकता।</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2.</source>
        <translation>फ़ाइल &quot;%1&quot; नहीं खुल सकी। %2।</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a valid bitmap.</source>
        <translation>फ़ाइल &quot;%1&quot; एक मान्य बिटमैप नहीं है।</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>बदलाव छोड़ें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Game Over</source>
        <translation>खेल समाप्त</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>चालें</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>मारी गई</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>छक्के</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1: %2 decisions, the best move %3 times (%4 %).</source>
        <translation>%1: %2 फ़ैसले, सबसे अच्छी चाल %3 बार (%4 %)।</translation>
    </message>
    <message>
        <source>%1 instead of %2 (%3 less)</source>
        <translation>%2 की जगह %1 (%3 कम)</translation>
    </message>
    <message>
        <source>No move of a person to review.</source>
        <translation>समीक्षा के लिए किसी इंसान की कोई चाल नहीं।</translation>
    </message>
</context>
<context>
    <name>RulesInForce</name>
    <message>
        <source>Each colour plays one counter, which starts in its yard.</source>
        <translation>हर रंग एक गोटी से खेलता है, जो अपने बाड़े से शुरू होती है।</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start in its yard.</source>
        <translation>हर रंग %1 गोटियों से खेलता है, और सभी अपने बाड़े से शुरू होती हैं।</translation>
    </message>
    <message>
        <source>Each colour plays one counter, which starts on its start square, ready to move.</source>
        <translation>हर रंग एक गोटी से खेलता है, जो चलने को तैयार अपने आरंभ खाने पर शुरू होती है।</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters, all of which start on its start square, ready to move.</source>
        <translation>हर रंग %1 गोटियों से खेलता है, और सभी चलने को तैयार अपने आरंभ खाने पर शुरू होती हैं।</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; one of them starts on its start square, ready to move, the others in its yard.</source>
        <translation>हर रंग %1 गोटियों से खेलता है; उनमें से एक चलने को तैयार अपने आरंभ खाने पर शुरू होती है, बाक़ी अपने बाड़े में।</translation>
    </message>
    <message>
        <source>Each colour plays %1 counters; %2 of them start on its start square, ready to move, the others in its yard.</source>
        <translation>हर रंग %1 गोटियों से खेलता है; उनमें से %2 चलने को तैयार अपने आरंभ खाने पर शुरू होती हैं, बाक़ी अपने बाड़े में।</translation>
    </message>
    <message>
        <source>Aim of game</source>
        <translation>खेल का लक्ष्य</translation>
    </message>
    <message>
        <source>Normal game: the colours take their places in the order in which they bring all their counters to the centre, and play goes on until every place is taken.</source>
        <translation>सामान्य खेल: रंग उसी क्रम में स्थान पाते हैं जिसमें वे अपनी सारी गोटियाँ केंद्र तक लाते हैं, और खेल तब तक चलता है जब तक सारे स्थान भर न जाएँ।</translation>
    </message>
    <message>
        <source>Elimination game: a captured counter leaves the board for good, a colour with no counter left outside the centre is out, and the colours are ranked by the number of counters they brought to the centre.</source>
        <translation>निष्कासन खेल: कटी हुई गोटी हमेशा के लिए बोर्ड से हट जाती है, जिस रंग की केंद्र के बाहर कोई गोटी न बचे वह बाहर हो जाता है, और रंगों का क्रम इससे तय होता है कि वे कितनी गोटियाँ केंद्र तक लाए।</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>गोटियाँ</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>पासा</translation>
    </message>
    <message>
        <source>The die is fair: a six comes once in six throws on average.</source>
        <translation>पासा सही है: औसतन छह फेंकों में एक बार छक्का आता है।</translation>
    </message>
    <message>
        <source>The die never shows a six, so no counter can leave its yard but those ready on the start square.</source>
        <translation>पासे पर कभी छक्का नहीं आता, इसलिए केवल आरंभ खाने पर तैयार गोटियाँ ही खेल में आती हैं।</translation>
    </message>
    <message>
        <source>The die is biased: a six comes %1 times in 120 throws on average, where a fair die gives 20.</source>
        <translation>पासा झुका हुआ है: औसतन 120 फेंकों में %1 बार छक्का आता है, जबकि सही पासे में 20 बार।</translation>
    </message>
    <message>
        <source>Throwing a six</source>
        <translation>छक्का आना</translation>
    </message>
    <message>
        <source>A six earns another throw.</source>
        <translation>छक्के पर एक और पासा मिलता है।</translation>
    </message>
    <message>
        <source>A six earns no extra throw.</source>
        <translation>छक्के पर अतिरिक्त पासा नहीं मिलता।</translation>
    </message>
    <message>
        <source>Removing opponent&apos;s counter</source>
        <translation>विरोधी गोटी काटना</translation>
    </message>
    <message>
        <source>Capturing a counter earns another throw.</source>
        <translation>गोटी काटने पर एक और पासा मिलता है।</translation>
    </message>
    <message>
        <source>A capture earns no extra throw.</source>
        <translation>गोटी काटने पर अतिरिक्त पासा नहीं मिलता।</translation>
    </message>
    <message>
        <source>Moving to Home</source>
        <translation>केंद्र पहुँचना</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns another throw.</source>
        <translation>गोटी को केंद्र तक पहुँचाने पर एक और पासा मिलता है।</translation>
    </message>
    <message>
        <source>Bringing a counter to the centre earns no extra throw.</source>
        <translation>गोटी को केंद्र तक पहुँचाने पर अतिरिक्त पासा नहीं मिलता।</translation>
    </message>
    <message>
        <source>No move possible</source>
        <translation>कोई चाल संभव नहीं</translation>
    </message>
    <message>
        <source>A player whose throw allows no move throws again.</source>
        <translation>जिस खिलाड़ी के अंक से कोई चाल संभव न हो, वह फिर से पासा फेंकता है।</translation>
    </message>
    <message>
        <source>A throw that allows no move is lost, and the turn passes on.</source>
        <translation>जिस अंक से कोई चाल संभव न हो, वह बेकार जाता है और बारी आगे बढ़ जाती है।</translation>
    </message>
    <message>
        <source>Penalize 3 sixes</source>
        <translation>3 छक्कों पर दंड</translation>
    </message>
    <message>
        <source>Three sixes in a row are played like any other throws.</source>
        <translation>लगातार तीन छक्के बाक़ी अंकों की तरह ही चले जाते हैं।</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded, and a message says so.</source>
        <translation>लगातार तीन छक्के रद्द हो जाते हैं, और एक संदेश यह बताता है।</translation>
    </message>
    <message>
        <source>Three sixes in a row are discarded without a message.</source>
        <translation>लगातार तीन छक्के बिना सूचना के रद्द हो जाते हैं।</translation>
    </message>
    <message>
        <source>Can jump over doubles</source>
        <translation>जोड़ी के ऊपर से कूद सकते हैं</translation>
    </message>
    <message>
        <source>A single counter may jump over a double of another colour.</source>
        <translation>अकेली गोटी दूसरे रंग की जोड़ी के ऊपर से कूद सकती है।</translation>
    </message>
    <message>
        <source>A single counter may not pass a double of another colour, unless the double stands on a star.</source>
        <translation>अकेली गोटी दूसरे रंग की जोड़ी को पार नहीं कर सकती, जब तक वह जोड़ी किसी तारे पर न हो।</translation>
    </message>
    <message>
        <source>Counters on a star are safe from capture: the white stars and the base stars, the start squares, alike.</source>
        <translation>तारे पर खड़ी गोटी काटी नहीं जा सकती: सफ़ेद तारों पर भी और आरंभ तारों, यानी आरंभ खानों, पर भी।</translation>
    </message>
    <message>
        <source>Only the base stars, the start squares, are safe from capture; the white stars are ordinary squares.</source>
        <translation>केवल आरंभ तारे, यानी आरंभ खाने, काटे जाने से बचाते हैं; सफ़ेद तारे साधारण खाने हैं।</translation>
    </message>
    <message>
        <source>Only the white stars are safe from capture; the base stars, the start squares, are ordinary squares.</source>
        <translation>केवल सफ़ेद तारे काटे जाने से बचाते हैं; आरंभ तारे, यानी आरंभ खाने, साधारण खाने हैं।</translation>
    </message>
    <message>
        <source>No square is safe: every star is an ordinary square.</source>
        <translation>कोई खाना सुरक्षित नहीं: हर तारा एक साधारण खाना है।</translation>
    </message>
    <message>
        <source>Ignore stars</source>
        <translation>तारों को अनदेखा करें</translation>
    </message>
    <message>
        <source>Kill needed to go Home</source>
        <translation>केंद्र जाने के लिए काटना ज़रूरी</translation>
    </message>
    <message>
        <source>Your last counter may enter its home column only after your colour has captured a counter.</source>
        <translation>आपकी आख़िरी गोटी घर की पंक्ति में तभी जा सकती है जब आपका रंग कोई गोटी काट चुका हो।</translation>
    </message>
    <message>
        <source>Your counters may enter their home column without any capture.</source>
        <translation>आपकी गोटियाँ बिना किसी को काटे घर की पंक्ति में जा सकती हैं।</translation>
    </message>
    <message>
        <source>Auto play only move</source>
        <translation>अकेली चाल अपने-आप चलें</translation>
    </message>
    <message>
        <source>When a person has only one possible move, the game plays it for them.</source>
        <translation>जब इंसान के पास केवल एक संभव चाल हो, तो खेल उसे उसकी ओर से चल देता है।</translation>
    </message>
    <message>
        <source>A person makes every move, even the only one possible.</source>
        <translation>इंसान हर चाल ख़ुद चलता है, अकेली संभव चाल भी।</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Save the changes to the game in progress?</source>
        <translation>चल रहे खेल में हुए बदलाव सहेजें?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>खेल सहेजें</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read settings file %1</source>
        <translation>सेटिंग्स फ़ाइल %1 पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB. Only its first 1 MB is read, and the file is left as it is: the settings of this run are not saved.</source>
        <translation>सेटिंग्स फ़ाइल %1 का आकार 1 MB से अधिक है। केवल उसका पहला 1 MB पढ़ा जाता है, और फ़ाइल जैसी है वैसी ही छोड़ दी जाती है: इस बार की सेटिंग्स सहेजी नहीं जातीं।</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>the centre</source>
        <translation>केंद्र</translation>
    </message>
    <message>
        <source>the yard</source>
        <translation>बाड़ा</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>इंसान</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>%1 to throw (%2)</source>
        <translation>%1 की पासा फेंकने की बारी (%2)</translation>
    </message>
    <message>
        <source>%1 to play (%2)</source>
        <translation>%1 की चाल (%2)</translation>
    </message>
    <message>
        <source>, in hand: %1</source>
        <translation>, हाथ में: %1</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 %2 से %3 पर गया</translation>
    </message>
    <message>
        <source>%1 was taken off the board</source>
        <translation>%1 बोर्ड से हटाया गया</translation>
    </message>
    <message>
        <source>%1 went back to its yard</source>
        <translation>%1 अपने बाड़े में लौटा</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <translation>%1 पूरा हुआ</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>खेल समाप्त</translation>
    </message>
</context>
<context>
    <name>StartGame</name>
    <message>
        <source>Human</source>
        <translation>इंसान</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>कोई टीम नहीं</translation>
    </message>
    <message>
        <source>Select Game Type</source>
        <translation>खेल का प्रकार चुनें</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>एकल</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for one color. You can team any two players up in a four player game.</source>
        <translation>यहाँ हर व्यक्ति एक रंग खेलता है। चार खिलाड़ियों के खेल में किन्हीं दो रंगों की टीम बनाई जा सकती है।</translation>
    </message>
    <message>
        <source>Set team type</source>
        <translation>टीमें चुनें</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>दोहरा</translation>
    </message>
    <message>
        <source>This page allows you to play a game, with one person playing for two colors.</source>
        <translation>यहाँ हर व्यक्ति दो रंग खेलता है।</translation>
    </message>
    <message>
        <source>Player &amp;A:</source>
        <translation>खिलाड़ी A (&amp;A):</translation>
    </message>
    <message>
        <source>Player &amp;B:</source>
        <translation>खिलाड़ी B (&amp;B):</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>बनाम</translation>
    </message>
    <message>
        <source>Select Player Types</source>
        <translation>खिलाड़ियों के प्रकार चुनें</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 बनाम %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Expert</source>
        <translation>विशेषज्ञ</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>कंप्यूटर %1</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>%1 खिलाड़ी</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Games</source>
        <translation>खेल</translation>
    </message>
    <message>
        <source>First</source>
        <translation>पहला</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>दूसरा</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>तीसरा</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>चौथा</translation>
    </message>
    <message>
        <source>Captures made</source>
        <translation>किए गए कब्ज़े</translation>
    </message>
    <message>
        <source>Captures suffered</source>
        <translation>झेले गए कब्ज़े</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>छक्के</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>फेंक</translation>
    </message>
    <message>
        <source>%1: chi-square %2 with %3 degrees of freedom, p = %4</source>
        <translation>%1: काई-वर्ग %2, %3 स्वातंत्र्य कोटियों के साथ, p = %4</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Throws per face</source>
        <translation>हर अंक की फेंक</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>आँकड़े</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>खिलाड़ी (&amp;P)</translation>
    </message>
    <message>
        <source>Thrown in every game</source>
        <translation>सभी खेलों में आए</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>अपेक्षित</translation>
    </message>
    <message>
        <source>Thrown in the last game</source>
        <translation>पिछले खेल में आए</translation>
    </message>
    <message>
        <source>Fair &amp;Dice</source>
        <translation>निष्पक्ष पासा (&amp;D)</translation>
    </message>
    <message>
        <source>The people at one computer keep statistics of their own by the names of their seats. A seat without a name plays under its colour.</source>
        <translation>एक ही कंप्यूटर पर खेलने वाले लोगों के आँकड़े उनकी सीटों के नामों से अलग-अलग रहते हैं। बिना नाम की सीट अपने रंग के नाम से खेलती है।</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>नाम (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>रीसेट (&amp;R)...</translation>
    </message>
    <message>
        <source>The statistics file %1 cannot be read. It is left as it is, and no game is counted until the statistics are reset.</source>
        <translation>आँकड़ों की फ़ाइल %1 पढ़ी नहीं जा सकती। उसे वैसा ही छोड़ा गया है, और आँकड़े रीसेट होने तक कोई खेल गिना नहीं जाएगा।</translation>
    </message>
    <message>
        <source>%1 by colour and against each computer strength:</source>
        <translation>%1 रंग के अनुसार और कंप्यूटर की हर ताक़त के विरुद्ध:</translation>
    </message>
    <message>
        <source>Every game</source>
        <translation>सभी खेल</translation>
    </message>
    <message>
        <source>As %1</source>
        <translation>%1 के रूप में</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>%1 के विरुद्ध</translation>
    </message>
    <message>
        <source>The last game</source>
        <translation>पिछला खेल</translation>
    </message>
    <message>
        <source>The last game began with the die&apos;s generator at %1: set up the same players and rules from there to play it again.</source>
        <translation>पिछला खेल पासे के जनित्र के %1 पर होने से शुरू हुआ था: वहीं से वही खिलाड़ी और नियम रखकर उसे फिर से खेला जा सकता है।</translation>
    </message>
    <message>
        <source>Forget the statistics of every player and every game?</source>
        <translation>सभी खिलाड़ियों और सभी खेलों के आँकड़े भुला दें?</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>आँकड़े रीसेट करें</translation>
    </message>
    <message>
        <source>No game has been counted yet. A game counts once every place in it is taken.</source>
        <translation>अभी तक कोई खेल नहीं गिना गया। कोई खेल तभी गिना जाता है जब उसके सभी स्थान तय हो जाएँ।</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>The computer is playing.</source>
        <translation>कंप्यूटर खेल रहा है।</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer throw.</source>
        <translation>कंप्यूटर से पासा फिंकवाने के लिए SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>The die is thrown for you.</source>
        <translation>आपके लिए पासा फेंका जा रहा है।</translation>
    </message>
    <message>
        <source>You threw a six: throw again.</source>
        <translation>आपका छक्का आया: फिर से फेंकें।</translation>
    </message>
    <message>
        <source>A bonus throw is due: click the die or press SPACE.</source>
        <translation>एक अतिरिक्त फेंक बाकी है: पासे पर क्लिक करें या SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>Throw the die: click it or press SPACE.</source>
        <translation>पासा फेंकें: उस पर क्लिक करें या SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>No move is possible: the turn passes.</source>
        <translation>कोई चाल संभव नहीं: बारी आगे जाती है।</translation>
    </message>
    <message>
        <source>No move is possible: click the die to pass.</source>
        <translation>कोई चाल संभव नहीं: बारी छोड़ने के लिए पासे पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.</source>
        <translation>चलाने के लिए गोटियाँ चुनने को कोई स्थान चिह्नित करें।</translation>
    </message>
    <message>
        <source>GAME OVER: press F2 to start a new game.</source>
        <translation>खेल समाप्त: नया खेल शुरू करने के लिए F2 दबाएँ।</translation>
    </message>
    <message>
        <source>This game cannot end: the die never shows a six.</source>
        <translation>यह खेल ख़त्म नहीं हो सकता: पासे पर कभी छह नहीं आता।</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 जीता।</translation>
    </message>
    <message>
        <source>%1 win.</source>
        <translation>%1 जीते।</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Computer&apos;s Playing Strength</source>
        <translation>कंप्यूटर की खेल-क्षमता</translation>
    </message>
    <message>
        <source>Note: For Double Mode, only the first colors are significant.</source>
        <translation>ध्यान दें: दोहरे खेल में हर जोड़े का केवल पहला रंग मायने रखता है।</translation>
    </message>
    <message>
        <source>Set &amp;All</source>
        <translation>सभी पर लागू (&amp;A)</translation>
    </message>
    <message>
        <source>Set this Playing Strength for all Colors</source>
        <translation>यह खेल-क्षमता सभी रंगों पर लागू करें</translation>
    </message>
    <message>
        <source>Idiotic</source>
        <translation>अनाड़ी</translation>
    </message>
    <message>
        <source>Intellegence Score</source>
        <translation>खेल-क्षमता</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>अनुभवी</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>विशेषज्ञ (&amp;X)</translation>
    </message>
    <message>
        <source>Beyond the best score: thinks over the dice to come</source>
        <translation>सबसे अच्छे अंक से आगे: आने वाले पासों पर सोचता है</translation>
    </message>
</context>
<context>
    <name>Suggestion</name>
    <message>
        <source>Press SPACE to pass since no possible move exists.</source>
        <translation>कोई चाल संभव नहीं, इसलिए बारी छोड़ने के लिए SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>Try moving from position %1 to position %2 using dice value %3.</source>
        <translation>अंक %3 से खाना %1 से खाना %2 तक चलकर देखें।</translation>
    </message>
    <message>
        <source>Select a dice value and click on a possible destination to complete the move.</source>
        <translation>चाल पूरी करने के लिए एक अंक चुनें और किसी संभव मंज़िल पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Hit SPACE to pass since no possible move exists.</source>
        <translation>कोई चाल संभव नहीं, इसलिए बारी छोड़ने के लिए SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>Hilight a position to select counter(s) for moving.
(Options-&gt;Show Numbers for suggestions on moves.)</source>
        <translation>चलाने के लिए गोटी चुनने हेतु किसी खाने को घेरें।
(चालों की सलाह के लिए विकल्प-&gt;संख्याएँ दिखाएँ।)</translation>
    </message>
    <message>
        <source>Hit SPACE to complete the computer&apos;s move.</source>
        <translation>कंप्यूटर की चाल पूरी करने के लिए SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer pass since no move exists.</source>
        <translation>कोई चाल संभव नहीं, इसलिए कंप्यूटर की बारी छोड़ने के लिए SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>Hit SPACE to make the computer move.</source>
        <translation>कंप्यूटर से चाल चलवाने के लिए SPACE दबाएँ।</translation>
    </message>
    <message>
        <source>Press F2 to start a new game.</source>
        <translation>नया खेल शुरू करने के लिए F2 दबाएँ।</translation>
    </message>
    <message>
        <source>First you must complete all the throws.
(Hit SPACE to roll or stop the die.)</source>
        <translation>पहले सारे पासे फेंकने होंगे।
(पासा घुमाने या रोकने के लिए SPACE दबाएँ।)</translation>
    </message>
</context>
<context>
    <name>TRovuForm</name>
    <message>
        <source>Review</source>
        <translation>समीक्षा</translation>
    </message>
    <message>
        <source>Rovu - [Continued Game]</source>
        <translation>Rovu - [जारी खेल]</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Today&apos;s Tip</source>
        <translation>आज का सुझाव</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>क्या आप जानते हैं...</translation>
    </message>
    <message>
        <source>NO TIPS LOADED!</source>
        <translation>कोई सुझाव नहीं मिला!</translation>
    </message>
    <message>
        <source>&amp;Show tips at startup</source>
        <translation>शुरुआत में सुझाव दिखाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset Tips</source>
        <translation>सुझाव फिर से शुरू करें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>अगला सुझाव (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MB. Only its first %2 tips are shown.</source>
        <translation>फ़ाइल %1 का आकार 1 MB से अधिक है। केवल उसके पहले %2 सुझाव दिखाए गए हैं।</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>फ़ाइल %1 नहीं खुल सकी</translation>
    </message>
    <message>
        <source>Press SPACE to roll the die, and press it again to stop the die. A click on the die does the same.</source>
        <translation>पासा घुमाने के लिए SPACE दबाएँ, और रोकने के लिए फिर से दबाएँ। पासे पर क्लिक करने से भी यही होता है।</translation>
    </message>
    <message>
        <source>Press F2 to start a new game. Choose who plays each colour: nobody, a person or the computer.</source>
        <translation>नया खेल शुरू करने के लिए F2 दबाएँ। हर रंग कौन खेलेगा, चुनें: कोई नहीं, इंसान या कंप्यूटर।</translation>
    </message>
    <message>
        <source>Stuck? Press F1 (Help, Get Suggestion) to be told what to do next. With Options, Show Numbers (Ctrl+N) switched on, it even names the best move by its square numbers.</source>
        <translation>अटक गए? F1 (सहायता, सलाह लें) बताता है कि आगे क्या करें। विकल्प, संख्याएँ दिखाएँ (Ctrl+N) चालू हो तो यह खानों की संख्याओं से सबसे अच्छी चाल भी बताता है।</translation>
    </message>
    <message>
        <source>To move, click the square of one of your counters, click the throw you want to use in &quot;Throws in your hand&quot;, then click the square the counter should go to.</source>
        <translation>चाल चलने के लिए अपनी किसी गोटी के खाने पर क्लिक करें, फिर &quot;आपके हाथ के अंक&quot; में वह अंक चुनें जिसे आप इस्तेमाल करना चाहते हैं, फिर उस खाने पर क्लिक करें जहाँ गोटी जानी चाहिए।</translation>
    </message>
    <message>
        <source>A counter leaves its yard only with a six, and it enters the track on its own start square, the coloured square with the star.</source>
        <translation>गोटी अपने बाड़े से केवल छक्के पर निकलती है, और अपने आरंभ खाने से, यानी तारे वाले रंगीन खाने से, रास्ते पर आती है।</translation>
    </message>
    <message>
        <source>The star squares are safe: a counter standing on a star can never be captured. You can switch the white stars or the base stars off in Game Options (Ctrl+O).</source>
        <translation>तारे वाले खाने सुरक्षित हैं: तारे पर खड़ी गोटी कभी नहीं काटी जा सकती। सफ़ेद तारे या आरंभ तारे खेल के विकल्पों (Ctrl+O) में बंद किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Land alone on a lone opposing counter and it goes back to its yard. Capturing earns you a bonus throw.</source>
        <translation>अकेली विरोधी गोटी पर अपनी गोटी उतारें, तो वह अपने बाड़े में लौट जाती है। काटने पर आपको अतिरिक्त पासा मिलता है।</translation>
    </message>
    <message>
        <source>Two of your counters on one square form a double. A single opposing counter cannot pass a double that stands outside the stars, unless &quot;Can jump over doubles&quot; is ticked in Game Options.</source>
        <translation>एक खाने पर आपकी दो गोटियाँ जोड़ी बनाती हैं। तारों के बाहर खड़ी जोड़ी को अकेली विरोधी गोटी पार नहीं कर सकती, जब तक खेल के विकल्पों में &quot;जोड़ी के ऊपर से कूद सकते हैं&quot; चुना न हो।</translation>
    </message>
    <message>
        <source>With an even throw, two counters on the same square may move together as a double by half the throw, so the double stays a double.</source>
        <translation>सम अंक पर एक ही खाने की दो गोटियाँ जोड़ी के रूप में साथ-साथ आधे अंक जितना चल सकती हैं, ताकि जोड़ी बनी रहे।</translation>
    </message>
    <message>
        <source>A six earns another throw, but three sixes in a row are discarded. Game Options lets you change both rules.</source>
        <translation>छक्के पर एक और पासा मिलता है, पर लगातार तीन छक्के रद्द हो जाते हैं। खेल के विकल्पों में दोनों नियम बदले जा सकते हैं।</translation>
    </message>
    <message>
        <source>Bringing a counter home into the centre also earns a bonus throw.</source>
        <translation>गोटी को केंद्र तक पहुँचाने पर भी एक अतिरिक्त पासा मिलता है।</translation>
    </message>
    <message>
        <source>The arrow at the end of each arm shows where a colour turns into its home column. A counter must reach the centre by the exact count.</source>
        <translation>हर भुजा के छोर पर बना तीर दिखाता है कि कोई रंग कहाँ से अपनी घर की पंक्ति में मुड़ता है। गोटी को ठीक उतने ही अंक से केंद्र पहुँचना होता है।</translation>
    </message>
    <message>
        <source>By default a colour must capture at least one opposing counter before its last counter may turn into the home column. Untick &quot;Kill needed to go Home&quot; in Game Options to drop this rule.</source>
        <translation>शुरू से ही नियम है कि किसी रंग की आख़िरी गोटी घर की पंक्ति में तभी मुड़ सकती है जब वह रंग कम से कम एक विरोधी गोटी काट चुका हो। यह नियम हटाने के लिए खेल के विकल्पों में &quot;केंद्र जाने के लिए काटना ज़रूरी&quot; का निशान हटा दें।</translation>
    </message>
    <message>
        <source>The Automation switch beside the logo lets the computer throw and move by itself. Press Esc to pause it, Ctrl+U to switch it on or off from the menu.</source>
        <translation>लोगो के पास का स्वचालन स्विच कंप्यूटर को अपने-आप पासा फेंकने और चलने देता है। रोकने के लिए Esc दबाएँ, मेनू से चालू या बंद करने के लिए Ctrl+U।</translation>
    </message>
    <message>
        <source>Right-click the Automation switch during a game to choose which colours have their die thrown automatically, or use Options, Auto Throw Dice (Ctrl+D).</source>
        <translation>खेल के दौरान स्वचालन स्विच पर दायाँ क्लिक करके चुनें कि किन रंगों का पासा अपने-आप फेंका जाए; या विकल्प, अपने-आप पासा (Ctrl+D) का उपयोग करें।</translation>
    </message>
    <message>
        <source>Press F4 to set how well the computer plays each colour, from Idiotic to Experienced.</source>
        <translation>F4 से तय करें कि कंप्यूटर हर रंग को कितना अच्छा खेले, अनाड़ी से अनुभवी तक।</translation>
    </message>
    <message>
        <source>Press F3 during a game to change who plays each colour without starting again.</source>
        <translation>खेल के दौरान F3 दबाकर, फिर से शुरू किए बिना, बदलें कि कौन कौन-सा रंग खेलेगा।</translation>
    </message>
    <message>
        <source>Save a game with Ctrl+S and load it again with Ctrl+L. Save As (Ctrl+A) stores it under a new name.</source>
        <translation>Ctrl+S से खेल सहेजें और Ctrl+L से फिर खोलें। इस नाम से सहेजें (Ctrl+A) उसे नए नाम से रखता है।</translation>
    </message>
    <message>
        <source>Four colours can play as two teams; team-mates&apos; counters on one square form a double together. In double mode one person plays both colours of a team.</source>
        <translation>चार रंग दो टीमों में खेल सकते हैं; एक खाने पर साथियों की गोटियाँ मिलकर जोड़ी बनाती हैं। दोहरे खेल में एक व्यक्ति टीम के दोनों रंग खेलता है।</translation>
    </message>
    <message>
        <source>Try the elimination game in Game Options: a captured counter leaves the board for good, and the colours are ranked by how many counters they bring to the centre.</source>
        <translation>खेल के विकल्पों में निष्कासन खेल आज़माएँ: कटी हुई गोटी हमेशा के लिए बोर्ड से हट जाती है, और रंगों का क्रम इससे तय होता है कि वे कितनी गोटियाँ केंद्र तक लाते हैं।</translation>
    </message>
    <message>
        <source>In Game Options you can bias the die towards more or fewer sixes, play with one to four counters per colour, and have some of them start ready on the start square.</source>
        <translation>खेल के विकल्पों में आप पासे को ज़्यादा या कम छक्कों की ओर झुका सकते हैं, हर रंग के लिए एक से चार गोटियों से खेल सकते हैं, और कुछ गोटियाँ आरंभ खाने पर तैयार रख सकते हैं।</translation>
    </message>
    <message>
        <source>Right-click the logo to open Game Options at any time.</source>
        <translation>लोगो पर दायाँ क्लिक करके कभी भी खेल के विकल्प खोलें।</translation>
    </message>
    <message>
        <source>A die that you do not stop stops by itself after a while. Set the times for people and for the computer in Game Options under &quot;Auto Stop Die&quot;.</source>
        <translation>जिस पासे को आप नहीं रोकते, वह कुछ देर बाद अपने-आप रुक जाता है। इंसानों और कंप्यूटर के लिए समय खेल के विकल्पों में &quot;पासा अपने-आप रुके&quot; के अंतर्गत तय करें।</translation>
    </message>
</context>
<context>
    <name>WhichColours</name>
    <message>
        <source>Colors to move</source>
        <translation>चलने वाले रंग</translation>
    </message>
    <message>
        <source>Number of</source>
        <translation>कितनी</translation>
    </message>
    <message>
        <source>to move :</source>
        <translation>चलें:</translation>
    </message>
</context>
</TS>
