<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CadenceTable</name>
    <message>
        <source>Perfect (V-I)</source>
        <translation>Authentisch (V-I)</translation>
    </message>
    <message>
        <source>Plagal (IV-I)</source>
        <translation>Plagal (IV-I)</translation>
    </message>
    <message>
        <source>Half (ending on V)</source>
        <translation>Halbschluss (endet auf V)</translation>
    </message>
    <message>
        <source>Deceptive (V-vi)</source>
        <translation>Trugschluss (V-vi)</translation>
    </message>
    <message>
        <source>I-IV-V-I</source>
        <translation>I-IV-V-I</translation>
    </message>
    <message>
        <source>I-vi-IV-V</source>
        <translation>I-vi-IV-V</translation>
    </message>
    <message>
        <source>ii-V-I</source>
        <translation>ii-V-I</translation>
    </message>
    <message>
        <source>I-V-vi-IV</source>
        <translation>I-V-vi-IV</translation>
    </message>
</context>
<context>
    <name>ChordTable</name>
    <message>
        <source>maj</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>maj7</source>
        <translation>maj7</translation>
    </message>
    <message>
        <source>min7</source>
        <translation>m7</translation>
    </message>
    <message>
        <source>sus4</source>
        <translation>sus4</translation>
    </message>
    <message>
        <source>7sus4</source>
        <translation>7sus4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>min6</source>
        <translation>m6</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>min9</source>
        <translation>m9</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>maj9</source>
        <translation>maj9</translation>
    </message>
    <message>
        <source>7-5</source>
        <translation>7-5</translation>
    </message>
    <message>
        <source>7+5</source>
        <translation>7+5</translation>
    </message>
    <message>
        <source>7+9</source>
        <translation>7+9</translation>
    </message>
    <message>
        <source>7-9</source>
        <translation>7-9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Melody</source>
        <translation>Melodie</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Tonleitern</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Umkehrungen</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Kadenzen</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>Sing it back</source>
        <translation>Nachsingen</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit from Ordano %1?</source>
        <translation>Ordano %1 beenden?</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Test: press New to hear a melody, then play it back on the keys.</source>
        <translation>Test: Drücke „Neu“, um eine Melodie zu hören, und spiele sie dann auf den Tasten nach.</translation>
    </message>
    <message>
        <source>Play the keys freely, or press New to hear a melody and Reveal to see its notes.</source>
        <translation>Spiele frei auf den Tasten oder drücke „Neu“ für eine Melodie und „Zeigen“ für ihre Noten.</translation>
    </message>
    <message>
        <source>Which notes were they? Try them on the keys; Repeat plays the melody again, Reveal shows it.</source>
        <translation>Welche Noten waren es? Probiere sie auf den Tasten; „Nochmal“ spielt die Melodie wieder, „Zeigen“ zeigt sie.</translation>
    </message>
    <message>
        <source>Play the note you heard on its key. Repeat plays it again.</source>
        <translation>Spiele den gehörten Ton auf seiner Taste. „Nochmal“ spielt ihn wieder.</translation>
    </message>
    <message>
        <source>Play the %1 notes you heard on the keys, in order. Repeat plays the melody again.</source>
        <translation>Spiele die %1 gehörten Töne der Reihe nach auf den Tasten. „Nochmal“ spielt die Melodie wieder.</translation>
    </message>
    <message>
        <source>Right! Repeat plays it again with its keys lit up. New plays the next melody.</source>
        <translation>Richtig! „Nochmal“ spielt sie mit leuchtenden Tasten. „Neu“ spielt die nächste Melodie.</translation>
    </message>
    <message>
        <source>It was %1, you played %2. Repeat plays it with its keys lit up; the keys now play your notes.</source>
        <translation>Es war %1, du hast %2 gespielt. „Nochmal“ spielt sie mit leuchtenden Tasten; die Tasten spielen jetzt deine Töne.</translation>
    </message>
    <message>
        <source>Press the play button beside an interval to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Drücke den Abspielknopf neben einem Intervall, um es zu hören, oder „Neu“ für ein zufälliges und „Zeigen“ für seinen Namen.</translation>
    </message>
    <message>
        <source>Test: press New to hear an interval, then answer with the play button beside its name.</source>
        <translation>Test: Drücke „Neu“, um ein Intervall zu hören, und antworte mit dem Abspielknopf neben seinem Namen.</translation>
    </message>
    <message>
        <source>Which interval was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Welches Intervall war es? Vergleiche mit den Abspielknöpfen; „Nochmal“ spielt es wieder, „Zeigen“ nennt es.</translation>
    </message>
    <message>
        <source>Which interval was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Welches Intervall war es? Antworte mit dem Abspielknopf neben seinem Namen. „Nochmal“ spielt es wieder.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each interval on this root to compare. New asks the next.</source>
        <translation>Richtig, es war „%1“. Die Abspielknöpfe spielen jetzt jedes Intervall auf diesem Grundton zum Vergleich. „Neu“ fragt weiter.</translation>
    </message>
    <message>
        <source>It was %1, not %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>Es war „%1“, nicht „%2“. Spiele beide mit ihren Abspielknöpfen, um den Unterschied zu hören. „Neu“ fragt weiter.</translation>
    </message>
    <message>
        <source>Press the play button beside a chord to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Drücke den Abspielknopf neben einem Akkord, um ihn zu hören, oder „Neu“ für einen zufälligen und „Zeigen“ für seinen Namen.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its name.</source>
        <translation>Test: Drücke „Neu“, um einen Akkord zu hören, und antworte mit dem Abspielknopf neben seinem Namen.</translation>
    </message>
    <message>
        <source>Which chord was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Welcher Akkord war es? Vergleiche mit den Abspielknöpfen; „Nochmal“ spielt ihn wieder, „Zeigen“ nennt ihn.</translation>
    </message>
    <message>
        <source>Which chord was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Welcher Akkord war es? Antworte mit dem Abspielknopf neben seinem Namen. „Nochmal“ spielt ihn wieder.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each chord on this root to compare. New asks the next.</source>
        <translation>Richtig, es war „%1“. Die Abspielknöpfe spielen jetzt jeden Akkord auf diesem Grundton zum Vergleich. „Neu“ fragt weiter.</translation>
    </message>
    <message>
        <source>Press the play button beside a scale to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Drücke den Abspielknopf neben einer Tonleiter, um sie zu hören, oder „Neu“ für eine zufällige und „Zeigen“ für ihren Namen.</translation>
    </message>
    <message>
        <source>Test: press New to hear a scale, then answer with the play button beside its name.</source>
        <translation>Test: Drücke „Neu“, um eine Tonleiter zu hören, und antworte mit dem Abspielknopf neben ihrem Namen.</translation>
    </message>
    <message>
        <source>Which scale was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Welche Tonleiter war es? Vergleiche mit den Abspielknöpfen; „Nochmal“ spielt sie wieder, „Zeigen“ nennt sie.</translation>
    </message>
    <message>
        <source>Which scale was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Welche Tonleiter war es? Antworte mit dem Abspielknopf neben ihrem Namen. „Nochmal“ spielt sie wieder.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each scale on this root to compare. New asks the next.</source>
        <translation>Richtig, es war „%1“. Die Abspielknöpfe spielen jetzt jede Tonleiter auf diesem Grundton zum Vergleich. „Neu“ fragt weiter.</translation>
    </message>
    <message>
        <source>It was %1; it counts as wrong. Try again lets you answer it once more, New asks the next.</source>
        <translation>Es war %1; das zählt als falsch. „Noch einmal“ lässt dich noch einmal antworten, „Neu“ stellt die nächste Frage.</translation>
    </message>
    <message>
        <source>Once more: answer it again. This answer is not counted; the first one was.</source>
        <translation>Noch einmal: antworte erneut. Diese Antwort wird nicht gezählt, die erste schon.</translation>
    </message>
    <message>
        <source>The question before was left unanswered: it counts as skipped.</source>
        <translation>Die Frage davor blieb unbeantwortet: Sie zählt als übersprungen.</translation>
    </message>
    <message>
        <source>Press the play button beside an inversion to hear it, or New for a random chord and Reveal to name its inversion.</source>
        <translation>Drücke den Abspielknopf neben einer Umkehrung, um sie zu hören, oder „Neu“ für einen zufälligen Akkord und „Zeigen“ für seine Umkehrung.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its inversion.</source>
        <translation>Test: Drücke „Neu“, um einen Akkord zu hören, und antworte mit dem Abspielknopf neben seiner Umkehrung.</translation>
    </message>
    <message>
        <source>Which inversion was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Welche Umkehrung war es? Vergleiche mit den Abspielknöpfen; „Nochmal“ spielt sie wieder, „Zeigen“ nennt sie.</translation>
    </message>
    <message>
        <source>Which inversion was it? Answer with the play button beside its name, or play its bass note on a MIDI keyboard. Repeat plays it again.</source>
        <translation>Welche Umkehrung war es? Antworte mit dem Abspielknopf neben ihrem Namen oder spiele ihren Basston auf einer MIDI-Tastatur. „Nochmal“ spielt sie wieder.</translation>
    </message>
    <message>
        <source>Press the play button beside a cadence or progression to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Drücke den Abspielknopf neben einer Kadenz oder Folge, um sie zu hören, oder „Neu“ für eine zufällige und „Zeigen“ für ihren Namen.</translation>
    </message>
    <message>
        <source>Test: press New to hear a progression, then answer with the play button beside its name.</source>
        <translation>Test: Drücke „Neu“, um eine Folge zu hören, und antworte mit dem Abspielknopf neben ihrem Namen.</translation>
    </message>
    <message>
        <source>Which was it? Compare with the play buttons; Repeat plays it again, Reveal names its chords.</source>
        <translation>Was war es? Vergleiche mit den Abspielknöpfen; „Nochmal“ spielt es wieder, „Zeigen“ nennt seine Akkorde.</translation>
    </message>
    <message>
        <source>Which was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Was war es? Antworte mit dem Abspielknopf neben seinem Namen. „Nochmal“ spielt es wieder.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each one in this key to compare. New asks the next.</source>
        <translation>Richtig, es war „%1“. Die Abspielknöpfe spielen jetzt jede in dieser Tonart zum Vergleich. „Neu“ fragt weiter.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each inversion of this chord to compare. New asks the next.</source>
        <translation>Richtig, es war „%1“. Die Abspielknöpfe spielen jetzt jede Umkehrung dieses Akkords zum Vergleich. „Neu“ fragt weiter.</translation>
    </message>
    <message>
        <source>Press the play button beside a note value to hear a bar of it, or New for a rhythm: after the count-in, tap it back.</source>
        <translation>Drücke die Wiedergabetaste neben einem Notenwert, um einen Takt davon zu hören, oder Neu für einen Rhythmus: nach dem Einzählen klopfst du ihn nach.</translation>
    </message>
    <message>
        <source>Test: press New to hear a rhythm after a bar of count-in, then tap it back after the second count-in.</source>
        <translation>Test: Drücke Neu, um nach einem Takt Einzählen einen Rhythmus zu hören, und klopfe ihn nach dem zweiten Einzählen nach.</translation>
    </message>
    <message>
        <source>Tap it back after the count-in on Space, a letter key, the pad or a MIDI key; Repeat plays it again, Reveal shows it.</source>
        <translation>Klopfe ihn nach dem Einzählen auf der Leertaste, einer Buchstabentaste, der Klopffläche oder einer MIDI-Taste nach; Wiederholen spielt ihn noch einmal, Zeigen zeigt ihn.</translation>
    </message>
    <message>
        <source>Tap the rhythm back after the count-in on Space, a letter key, the pad or a MIDI key. Repeat plays it again.</source>
        <translation>Klopfe den Rhythmus nach dem Einzählen auf der Leertaste, einer Buchstabentaste, der Klopffläche oder einer MIDI-Taste nach. Wiederholen spielt ihn noch einmal.</translation>
    </message>
    <message>
        <source>Right: %1, all tapped in time. Repeat plays it with your taps; New plays the next.</source>
        <translation>Richtig: %1, alle im Takt geklopft. Wiederholen spielt ihn mit deinen Schlägen; Neu spielt den nächsten.</translation>
    </message>
    <message>
        <source>%1: %2. The picture shows where each tap fell; Repeat plays it with your taps.</source>
        <translation>%1: %2. Das Bild zeigt, wohin jeder Schlag fiel; Wiederholen spielt ihn mit deinen Schlägen.</translation>
    </message>
    <message>
        <source>Press New to hear a note and sing the interval named above or below it; the needle shows how close you are.</source>
        <translation>Drücke Neu, um einen Ton zu hören, und singe das genannte Intervall darüber oder darunter; die Nadel zeigt, wie nah du bist.</translation>
    </message>
    <message>
        <source>Test: press New to hear a note, then sing the interval named, held steady, into the microphone.</source>
        <translation>Test: Drücke Neu, um einen Ton zu hören, und singe dann das genannte Intervall gehalten ins Mikrofon.</translation>
    </message>
    <message>
        <source>Sing it and watch the needle; Repeat plays the note again, Reveal plays the note to sing.</source>
        <translation>Singe es und sieh auf die Nadel; Wiederholen spielt den Ton noch einmal, Zeigen spielt den zu singenden Ton.</translation>
    </message>
    <message>
        <source>Sing the interval named and hold it steady. Repeat plays the note again.</source>
        <translation>Singe das genannte Intervall und halte es. Wiederholen spielt den Ton noch einmal.</translation>
    </message>
    <message>
        <source>Right, that was %1. The play buttons now play each interval on this note. New asks the next.</source>
        <translation>Richtig, das war %1. Die Wiedergabetasten spielen nun jedes Intervall auf diesem Ton. Neu fragt das nächste.</translation>
    </message>
    <message>
        <source>The answer was %1; you sang %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>Die Antwort war %1; du hast %2 gesungen. Spiele beide mit ihren Wiedergabetasten, um den Unterschied zu hören. Neu fragt das nächste.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>0=Acoustic Grand Piano</source>
        <translation>0=Akustischer Flügel</translation>
    </message>
    <message>
        <source>1=Bright Acoustic Piano</source>
        <translation>1=Heller Flügel</translation>
    </message>
    <message>
        <source>2=Electric Grand Piano</source>
        <translation>2=Elektrischer Flügel</translation>
    </message>
    <message>
        <source>3=Honky -tonk Piano</source>
        <translation>3=Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>4=Rhodes Piano     </source>
        <translation>4=Rhodes-Piano</translation>
    </message>
    <message>
        <source>5=Chorus Piano  </source>
        <translation>5=Chorus-Piano</translation>
    </message>
    <message>
        <source>6=Harpsi -chord</source>
        <translation>6=Cembalo</translation>
    </message>
    <message>
        <source>7=Clavinet</source>
        <translation>7=Clavinet</translation>
    </message>
    <message>
        <source>8=Celesta</source>
        <translation>8=Celesta</translation>
    </message>
    <message>
        <source>9=Glocken -spiel</source>
        <translation>9=Glockenspiel</translation>
    </message>
    <message>
        <source>10=Music Box</source>
        <translation>10=Spieluhr</translation>
    </message>
    <message>
        <source>11=Vibra -phone</source>
        <translation>11=Vibraphon</translation>
    </message>
    <message>
        <source>12=Marimba</source>
        <translation>12=Marimba</translation>
    </message>
    <message>
        <source>13=Xylo -phone</source>
        <translation>13=Xylophon</translation>
    </message>
    <message>
        <source>14=Tubular Bells</source>
        <translation>14=Röhrenglocken</translation>
    </message>
    <message>
        <source>15=Dulcimer</source>
        <translation>15=Hackbrett</translation>
    </message>
    <message>
        <source>16=Hammond Organ</source>
        <translation>16=Hammondorgel</translation>
    </message>
    <message>
        <source>17=Percuss. Organ</source>
        <translation>17=Perkussive Orgel</translation>
    </message>
    <message>
        <source>18=Rock Organ</source>
        <translation>18=Rockorgel</translation>
    </message>
    <message>
        <source>19=Church Organ</source>
        <translation>19=Kirchenorgel</translation>
    </message>
    <message>
        <source>20=Reed Organ</source>
        <translation>20=Harmonium</translation>
    </message>
    <message>
        <source>21=Accordion</source>
        <translation>21=Akkordeon</translation>
    </message>
    <message>
        <source>22=Harmonica</source>
        <translation>22=Mundharmonika</translation>
    </message>
    <message>
        <source>23=Tango Accordion</source>
        <translation>23=Bandoneon</translation>
    </message>
    <message>
        <source>24=Acoustic Guitar (nylon)</source>
        <translation>24=Konzertgitarre (Nylon)</translation>
    </message>
    <message>
        <source>25=Acoustic Guitar (steel)         </source>
        <translation>25=Westerngitarre (Stahl)</translation>
    </message>
    <message>
        <source>26=Electric Guitar (jazz)</source>
        <translation>26=E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>27=Electric Guitar (clean)</source>
        <translation>27=E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>28=Electric Guitar (muted)</source>
        <translation>28=E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>29=Overdriven Guitar</source>
        <translation>29=Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>30=Distortion Guitar</source>
        <translation>30=Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>31=Guitar Harmonics</source>
        <translation>31=Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>32=Acoustic Bass</source>
        <translation>32=Akustischer Bass</translation>
    </message>
    <message>
        <source>33=Electric Bass (finger)</source>
        <translation>33=E-Bass (Finger)</translation>
    </message>
    <message>
        <source>34=Electric Bass (pick)</source>
        <translation>34=E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>35=Fretless Bass</source>
        <translation>35=Bundloser Bass</translation>
    </message>
    <message>
        <source>36=Slap Bass 1</source>
        <translation>36=Slap-Bass 1</translation>
    </message>
    <message>
        <source>37=Slap Bass 2</source>
        <translation>37=Slap-Bass 2</translation>
    </message>
    <message>
        <source>38=Synth Bass 1</source>
        <translation>38=Synth-Bass 1</translation>
    </message>
    <message>
        <source>39=Synth Bass 2</source>
        <translation>39=Synth-Bass 2</translation>
    </message>
    <message>
        <source>40=Violin</source>
        <translation>40=Violine</translation>
    </message>
    <message>
        <source>41=Viola</source>
        <translation>41=Bratsche</translation>
    </message>
    <message>
        <source>42=Cello</source>
        <translation>42=Cello</translation>
    </message>
    <message>
        <source>43=Contra Bass</source>
        <translation>43=Kontrabass</translation>
    </message>
    <message>
        <source>44=Tremolo Strings</source>
        <translation>44=Tremolo-Streicher</translation>
    </message>
    <message>
        <source>45=Pizzicato Strings</source>
        <translation>45=Pizzicato-Streicher</translation>
    </message>
    <message>
        <source>46=Orchestral Harp     </source>
        <translation>46=Orchesterharfe</translation>
    </message>
    <message>
        <source>47=Timpani</source>
        <translation>47=Pauken</translation>
    </message>
    <message>
        <source>48=String Ensemble 1</source>
        <translation>48=Streicher 1</translation>
    </message>
    <message>
        <source>49=String Ensemble 2</source>
        <translation>49=Streicher 2</translation>
    </message>
    <message>
        <source>50=Synth Strings 1</source>
        <translation>50=Synth-Streicher 1</translation>
    </message>
    <message>
        <source>51=Synth Strings 2</source>
        <translation>51=Synth-Streicher 2</translation>
    </message>
    <message>
        <source>52=Choir Aahs</source>
        <translation>52=Chor Aahs</translation>
    </message>
    <message>
        <source>53=Voice Oohs</source>
        <translation>53=Stimme Oohs</translation>
    </message>
    <message>
        <source>54=Synth Voice</source>
        <translation>54=Synth-Stimme</translation>
    </message>
    <message>
        <source>55=Orchestra Hit</source>
        <translation>55=Orchesterschlag</translation>
    </message>
    <message>
        <source>56=Trumpet</source>
        <translation>56=Trompete</translation>
    </message>
    <message>
        <source>57=Trombone </source>
        <translation>57=Posaune</translation>
    </message>
    <message>
        <source>58=Tuba</source>
        <translation>58=Tuba</translation>
    </message>
    <message>
        <source>59=Muted Trumpet</source>
        <translation>59=Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>60=French Horn </source>
        <translation>60=Horn</translation>
    </message>
    <message>
        <source>61=Brass Section</source>
        <translation>61=Blechbläser</translation>
    </message>
    <message>
        <source>62=Synth Brass 1</source>
        <translation>62=Synth-Blech 1</translation>
    </message>
    <message>
        <source>63=Synth Brass 2</source>
        <translation>63=Synth-Blech 2</translation>
    </message>
    <message>
        <source>64=Soprano Sax</source>
        <translation>64=Sopransaxophon</translation>
    </message>
    <message>
        <source>65=Alto Sax</source>
        <translation>65=Altsaxophon</translation>
    </message>
    <message>
        <source>66=Tenor Sax</source>
        <translation>66=Tenorsaxophon</translation>
    </message>
    <message>
        <source>67=Baritone Sax</source>
        <translation>67=Baritonsaxophon</translation>
    </message>
    <message>
        <source>68=Oboe</source>
        <translation>68=Oboe</translation>
    </message>
    <message>
        <source>69=English Horn</source>
        <translation>69=Englischhorn</translation>
    </message>
    <message>
        <source>70=Bassoon</source>
        <translation>70=Fagott</translation>
    </message>
    <message>
        <source>71=Clarinet</source>
        <translation>71=Klarinette</translation>
    </message>
    <message>
        <source>72=Piccolo</source>
        <translation>72=Piccoloflöte</translation>
    </message>
    <message>
        <source>73=Flute</source>
        <translation>73=Querflöte</translation>
    </message>
    <message>
        <source>74=Recorder</source>
        <translation>74=Blockflöte</translation>
    </message>
    <message>
        <source>75=Pan Flute</source>
        <translation>75=Panflöte</translation>
    </message>
    <message>
        <source>76=Bottle Blow</source>
        <translation>76=Flaschenblasen</translation>
    </message>
    <message>
        <source>77=Shaku</source>
        <translation>77=Shakuhachi</translation>
    </message>
    <message>
        <source>78=Whistle</source>
        <translation>78=Pfeifen</translation>
    </message>
    <message>
        <source>79=Ocarina</source>
        <translation>79=Okarina</translation>
    </message>
    <message>
        <source>80=Lead 1 (square)</source>
        <translation>80=Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <source>81=Lead 2 (saw tooth)</source>
        <translation>81=Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <source>82=Lead 3 (calliope lead)</source>
        <translation>82=Lead 3 (Calliope)</translation>
    </message>
    <message>
        <source>83=Lead 4 (chiff lead)</source>
        <translation>83=Lead 4 (Chiff)</translation>
    </message>
    <message>
        <source>84=Lead 5 (charang)</source>
        <translation>84=Lead 5 (Charang)</translation>
    </message>
    <message>
        <source>85=Lead 6 (voice)</source>
        <translation>85=Lead 6 (Stimme)</translation>
    </message>
    <message>
        <source>86=Lead 7 (fifths)</source>
        <translation>86=Lead 7 (Quinten)</translation>
    </message>
    <message>
        <source>87=Lead 8 (bass + lead)</source>
        <translation>87=Lead 8 (Bass + Lead)</translation>
    </message>
    <message>
        <source>88=Pad 1 (new age)</source>
        <translation>88=Pad 1 (New Age)</translation>
    </message>
    <message>
        <source>89=Pad 2 (warm)</source>
        <translation>89=Pad 2 (warm)</translation>
    </message>
    <message>
        <source>90=Pad 3 (poly synth)</source>
        <translation>90=Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <source>91=Pad 4 (choir)</source>
        <translation>91=Pad 4 (Chor)</translation>
    </message>
    <message>
        <source>92=Pad 5 (bowed)</source>
        <translation>92=Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <source>93=Pad 6 (metallic)</source>
        <translation>93=Pad 6 (metallisch)</translation>
    </message>
    <message>
        <source>94=Pad 7 (halo)</source>
        <translation>94=Pad 7 (Halo)</translation>
    </message>
    <message>
        <source>95=Pad 8 (sweep)</source>
        <translation>95=Pad 8 (Sweep)</translation>
    </message>
    <message>
        <source>96=FX 1 (rain)</source>
        <translation>96=FX 1 (Regen)</translation>
    </message>
    <message>
        <source>97=FX 2 (sound track)</source>
        <translation>97=FX 2 (Soundtrack)</translation>
    </message>
    <message>
        <source>98=FX 3 (crystal)</source>
        <translation>98=FX 3 (Kristall)</translation>
    </message>
    <message>
        <source>99=FX 4 (atmo - sphere)</source>
        <translation>99=FX 4 (Atmosphäre)</translation>
    </message>
    <message>
        <source>100=FX 5 (bright)</source>
        <translation>100=FX 5 (hell)</translation>
    </message>
    <message>
        <source>101=FX 6 (goblins)</source>
        <translation>101=FX 6 (Kobolde)</translation>
    </message>
    <message>
        <source>102=FX 7 (echoes)</source>
        <translation>102=FX 7 (Echos)</translation>
    </message>
    <message>
        <source>103=FX 8 (sci-fi)</source>
        <translation>103=FX 8 (Science-Fiction)</translation>
    </message>
    <message>
        <source>104=Sitar</source>
        <translation>104=Sitar</translation>
    </message>
    <message>
        <source>105=Banjo</source>
        <translation>105=Banjo</translation>
    </message>
    <message>
        <source>106=Shamisen</source>
        <translation>106=Shamisen</translation>
    </message>
    <message>
        <source>107=Koto</source>
        <translation>107=Koto</translation>
    </message>
    <message>
        <source>108=Kalimba</source>
        <translation>108=Kalimba</translation>
    </message>
    <message>
        <source>109=Bagpipe</source>
        <translation>109=Dudelsack</translation>
    </message>
    <message>
        <source>110=Fiddle</source>
        <translation>110=Fiedel</translation>
    </message>
    <message>
        <source>111=Shanai</source>
        <translation>111=Shehnai</translation>
    </message>
    <message>
        <source>112=Tinkle Bell</source>
        <translation>112=Glöckchen</translation>
    </message>
    <message>
        <source>113=Agogo</source>
        <translation>113=Agogo</translation>
    </message>
    <message>
        <source>114=Steel Drums</source>
        <translation>114=Steeldrums</translation>
    </message>
    <message>
        <source>115=Wood block</source>
        <translation>115=Holzblock</translation>
    </message>
    <message>
        <source>116=Taiko Drum</source>
        <translation>116=Taiko-Trommel</translation>
    </message>
    <message>
        <source>117=Melodic Tom </source>
        <translation>117=Melodische Tom</translation>
    </message>
    <message>
        <source>118=Synth Drum </source>
        <translation>118=Synth-Trommel</translation>
    </message>
    <message>
        <source>119=Reverse Cymbal</source>
        <translation>119=Rückwärts-Becken</translation>
    </message>
    <message>
        <source>120=Guitar Fret Noise </source>
        <translation>120=Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>121=Breath Noise</source>
        <translation>121=Atemgeräusch</translation>
    </message>
    <message>
        <source>122=Seashore</source>
        <translation>122=Meeresrauschen</translation>
    </message>
    <message>
        <source>123=Bird Tweet</source>
        <translation>123=Vogelgezwitscher</translation>
    </message>
    <message>
        <source>124=Telephone Ring</source>
        <translation>124=Telefonklingeln</translation>
    </message>
    <message>
        <source>125=Helicopter</source>
        <translation>125=Hubschrauber</translation>
    </message>
    <message>
        <source>126=Applause</source>
        <translation>126=Applaus</translation>
    </message>
    <message>
        <source>127=Gunshot</source>
        <translation>127=Schuss</translation>
    </message>
</context>
<context>
    <name>IntervalTable</name>
    <message>
        <source>Unison</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>kleine Sekunde</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>große Sekunde</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>kleine Terz</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>große Terz</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>reine Quarte</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Reine Quarte</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>verm. Quinte</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>reine Quinte</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Reine Quinte</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>kleine Sexte</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>große Sexte</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>kleine Septime</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>große Septime</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Minor Ninth</source>
        <translation>Kleine None</translation>
    </message>
    <message>
        <source>Major Ninth</source>
        <translation>Große None</translation>
    </message>
    <message>
        <source>Minor Tenth</source>
        <translation>Kleine Dezime</translation>
    </message>
    <message>
        <source>Major Tenth</source>
        <translation>Große Dezime</translation>
    </message>
    <message>
        <source>Perfect Eleventh</source>
        <translation>Reine Undezime</translation>
    </message>
    <message>
        <source>Diminished Twelfth</source>
        <translation>Verminderte Duodezime</translation>
    </message>
    <message>
        <source>Perfect Twelfth</source>
        <translation>Reine Duodezime</translation>
    </message>
    <message>
        <source>Minor Thirteenth</source>
        <translation>Kleine Tredezime</translation>
    </message>
    <message>
        <source>Major Thirteenth</source>
        <translation>Große Tredezime</translation>
    </message>
    <message>
        <source>Minor Fourteenth</source>
        <translation>Kleine Quartdezime</translation>
    </message>
    <message>
        <source>Major Fourteenth</source>
        <translation>Große Quartdezime</translation>
    </message>
    <message>
        <source>Double Octave</source>
        <translation>Doppeloktave</translation>
    </message>
</context>
<context>
    <name>InversionTable</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1-Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1-Moll</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <translation>%1 vermindert</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <translation>%1 übermäßig</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Dominantseptakkord</translation>
    </message>
    <message>
        <source>%1 dominant seventh</source>
        <translation>%1-Dominantseptakkord</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Großer Septakkord</translation>
    </message>
    <message>
        <source>%1 major seventh</source>
        <translation>%1 großer Septakkord</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Mollseptakkord</translation>
    </message>
    <message>
        <source>%1 minor seventh</source>
        <translation>%1-Mollseptakkord</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Halbverminderter Septakkord</translation>
    </message>
    <message>
        <source>%1 half-diminished seventh</source>
        <translation>%1 halbverminderter Septakkord</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Verminderter Septakkord</translation>
    </message>
    <message>
        <source>%1 diminished seventh</source>
        <translation>%1 verminderter Septakkord</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>root position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Erste Umkehrung</translation>
    </message>
    <message>
        <source>first inversion</source>
        <translation>erste Umkehrung</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Zweite Umkehrung</translation>
    </message>
    <message>
        <source>second inversion</source>
        <translation>zweite Umkehrung</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Dritte Umkehrung</translation>
    </message>
    <message>
        <source>third inversion</source>
        <translation>dritte Umkehrung</translation>
    </message>
    <message>
        <source>%1, %2 (%3 in the bass)</source>
        <extracomment>%1 the chord (&quot;C major&quot;), %2 its inversion (&quot;first inversion&quot;), %3 its lowest note</extracomment>
        <translation>%1, %2 (%3 im Bass)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Sound: built-in synthesizer (%1), connecting to the sound server</source>
        <translation>Klang: eingebauter Synthesizer (%1), verbindet mit dem Soundserver</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer (%1) through %2</source>
        <translation>Klang: eingebauter Synthesizer (%1) über %2</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer</source>
        <translation>Klang: eingebauter Synthesizer</translation>
    </message>
    <message>
        <source>MIDI out: %1 port %2, for a synthesizer to be connected</source>
        <translation>MIDI-Ausgang: %1-Port %2, zum Verbinden mit einem Synthesizer</translation>
    </message>
    <message>
        <source>MIDI out: %1</source>
        <translation>MIDI-Ausgang: %1</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Eingebauter Synthesizer</translation>
    </message>
    <message>
        <source>no sound server answered and there is no sound card</source>
        <translation>kein Soundserver antwortet und es gibt keine Soundkarte</translation>
    </message>
    <message>
        <source>the sound server went away; reconnecting</source>
        <translation>der Soundserver ist weg; neue Verbindung läuft</translation>
    </message>
    <message>
        <source>the sound server has suspended its output</source>
        <translation>der Soundserver hat seine Ausgabe angehalten</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>der Soundserver antwortet nicht</translation>
    </message>
    <message>
        <source>no sound server answered</source>
        <translation>kein Soundserver antwortet</translation>
    </message>
    <message>
        <source>the sound server refused a stream</source>
        <translation>der Soundserver hat einen Stream abgelehnt</translation>
    </message>
    <message>
        <source>the output is switched off</source>
        <translation>die Ausgabe ist ausgeschaltet</translation>
    </message>
    <message>
        <source>there is no output called %1</source>
        <translation>es gibt keine Ausgabe namens %1</translation>
    </message>
    <message>
        <source>the output could not be opened (error %1)</source>
        <translation>die Ausgabe konnte nicht geöffnet werden (Fehler %1)</translation>
    </message>
    <message>
        <source>the JACK server went away</source>
        <translation>der JACK-Server ist weg</translation>
    </message>
    <message>
        <source>the JACK server does not answer</source>
        <translation>der JACK-Server antwortet nicht</translation>
    </message>
    <message>
        <source>no JACK server is running</source>
        <translation>kein JACK-Server läuft</translation>
    </message>
    <message>
        <source>there is no ALSA MIDI sequencer on this system</source>
        <translation>dieses System hat keinen ALSA-MIDI-Sequencer</translation>
    </message>
    <message>
        <source>the MIDI port %1 is gone</source>
        <translation>der MIDI-Port %1 ist weg</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be made</source>
        <translation>der MIDI-Port %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be connected</source>
        <translation>der MIDI-Port %1 konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>there is no MIDI input called %1</source>
        <translation>es gibt keinen MIDI-Eingang namens %1</translation>
    </message>
    <message>
        <source>soundfont not found: %1</source>
        <translation>Soundfont nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the built-in synthesizer cannot be loaded (%1)</source>
        <translation>der eingebaute Synthesizer lässt sich nicht laden (%1)</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer, loading its soundfont</source>
        <translation>Klang: eingebauter Synthesizer, lädt seine Soundfont</translation>
    </message>
    <message>
        <source>MIDI log: %1</source>
        <translation>MIDI-Protokoll: %1</translation>
    </message>
    <message>
        <source>ALSA port &quot;Ordano&quot;, for a synthesizer to be connected</source>
        <translation>ALSA-Port „Ordano“, zum Verbinden mit einem Synthesizer</translation>
    </message>
    <message>
        <source>the MIDI log cannot be written: %1</source>
        <translation>das MIDI-Protokoll kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>not a soundfont file: %1</source>
        <translation>keine Soundfont-Datei: %1</translation>
    </message>
    <message>
        <source>soundfont cannot be read: %1</source>
        <translation>Soundfont kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not a soundfont (too short): %1</source>
        <translation>keine Soundfont (zu kurz): %1</translation>
    </message>
    <message>
        <source>not a soundfont: %1</source>
        <translation>keine Soundfont: %1</translation>
    </message>
    <message>
        <source>soundfont is cut short: %1</source>
        <translation>Soundfont ist abgeschnitten: %1</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>keine General-MIDI-Soundfont ist installiert</translation>
    </message>
    <message>
        <source>the soundfont could not be loaded: %1</source>
        <translation>die Soundfont konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>output open</source>
        <translation>Ausgabe geöffnet</translation>
    </message>
    <message>
        <source>None (silent)</source>
        <translation>Keine (stumm)</translation>
    </message>
</context>
<context>
    <name>MelodyWindow</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9.</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>Do#</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Re#</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>Fa#</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol#</source>
        <translation>Sol#</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La#</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>RhythmTable</name>
    <message>
        <source>Quarter</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>Eighths</source>
        <translation>Achtel</translation>
    </message>
    <message>
        <source>Dotted quarter and eighth</source>
        <translation>Punktierte Viertel und Achtel</translation>
    </message>
    <message>
        <source>Sixteenths</source>
        <translation>Sechzehntel</translation>
    </message>
    <message>
        <source>Eighth-note triplet</source>
        <translation>Achteltriole</translation>
    </message>
    <message>
        <source>Quarter rest</source>
        <translation>Viertelpause</translation>
    </message>
    <message>
        <source>Early</source>
        <translation>Zu früh</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Zu spät</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Extra tap</source>
        <translation>Schlag zu viel</translation>
    </message>
</context>
<context>
    <name>RootChoice</name>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>Fest %1</translation>
    </message>
</context>
<context>
    <name>ScaleTable</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Harmonisch Moll</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>harmonisch Moll</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Melodisch Moll</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>melodisch Moll</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Dur-Pentatonik</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>Dur-Pentatonik</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>vermindert</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Ganzton</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>Ganzton</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Chromatisch</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>chromatisch</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Neapol. Dur</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>neapolitanisch Dur</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Neapol. Moll</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>neapolitanisch Moll</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Enigmatisch</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>enigmatisch</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Ungarisch Moll</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>ungarisch Moll</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dorisch</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Phrygisch</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>phrygisch</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lydisch</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydisch</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mixolydisch</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Lokrisch</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>lokrisch</translation>
    </message>
</context>
<context>
    <name>SingTable</name>
    <message>
        <source>The note itself</source>
        <translation>Der Ton selbst</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Kleine Sekunde</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Große Sekunde</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Kleine Terz</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Große Terz</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Reine Quarte</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritonus</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Reine Quinte</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Kleine Sexte</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Große Sexte</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Kleine Septime</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Große Septime</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Zu tief</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Außerhalb</translation>
    </message>
</context>
<context>
    <name>ordano::AboutBox</name>
    <message>
        <source>About!</source>
        <translation>Über Ordano!</translation>
    </message>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>von den Ordano-Entwicklern</translation>
    </message>
    <message>
        <source>Thanks to: </source>
        <translation>Dank an: </translation>
    </message>
    <message>
        <source>Free software: you may copy, change and pass it on under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software: Du darfst sie unter der GNU General Public License, Version 3 oder später, kopieren, ändern und weitergeben.</translation>
    </message>
</context>
<context>
    <name>ordano::CadencesWindow</name>
    <message>
        <source>Ordano %1 Cadences</source>
        <translation>Ordano %1 Kadenzen</translation>
    </message>
    <message>
        <source>Chord time [ms]</source>
        <translation>Akkordzeit [ms]</translation>
    </message>
    <message>
        <source>Cadences and progressions</source>
        <translation>Kadenzen und Folgen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Kadenzen</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Major or minor</source>
        <translation>Dur oder Moll</translation>
    </message>
    <message>
        <source>Tonic</source>
        <translation>Tonika</translation>
    </message>
    <message>
        <source>Tick at least one cadence or progression first.</source>
        <translation>Kreuze zuerst mindestens eine Kadenz oder Folge an.</translation>
    </message>
</context>
<context>
    <name>ordano::CentsMeter</name>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>No note to sing yet.</source>
        <translation>Noch kein Ton zu singen.</translation>
    </message>
    <message>
        <source>To sing: %1.</source>
        <translation>Zu singen: %1.</translation>
    </message>
    <message>
        <source>Heard: %1 cents.</source>
        <translation>Gehört: %1 Cent.</translation>
    </message>
    <message>
        <source>far sharp</source>
        <translation>viel zu hoch</translation>
    </message>
    <message>
        <source>far flat</source>
        <translation>viel zu tief</translation>
    </message>
    <message>
        <source>%1 ct</source>
        <translation>%1 ct</translation>
    </message>
</context>
<context>
    <name>ordano::ChoiceWindow</name>
    <message>
        <source>Root</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
</context>
<context>
    <name>ordano::ChordsWindow</name>
    <message>
        <source>Ordano %1 Chords</source>
        <translation>Ordano %1 Akkorde</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Arpeggiozeit [ms]</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Dreiklänge</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Tick at least one chord first.</source>
        <translation>Kreuze zuerst mindestens einen Akkord an.</translation>
    </message>
</context>
<context>
    <name>ordano::ExerciseWindow</name>
    <message>
        <source>No Test</source>
        <translation>Kein Test</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>Ruhe!</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Testoptionen</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Focus on my
mistakes</source>
        <translation>Meine Fehler
üben</translation>
    </message>
    <message>
        <source>Focus on my mistakes</source>
        <translation>Meine Fehler üben</translation>
    </message>
    <message>
        <source>New questions come more often from what you recently got wrong.</source>
        <translation>Neue Fragen kommen öfter aus dem, was du zuletzt falsch hattest.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Auf null</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No sound: %1. Choose another output in Options.</source>
        <translation>Kein Klang: %1. Wähle eine andere Ausgabe unter Optionen.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Gehört</translation>
    </message>
    <message>
        <source>%1 %2 ct</source>
        <translation>%1 %2 ct</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Try again (uncounted)</source>
        <translation>Noch einmal (zählt nicht)</translation>
    </message>
    <message>
        <source>Plays the question once more to answer again; only the first answer counts.</source>
        <translation>Spielt die Frage noch einmal, um erneut zu antworten; nur die erste Antwort zählt.</translation>
    </message>
    <message>
        <source>Shows the answer; the question counts as answered wrong.</source>
        <translation>Zeigt die Antwort; die Frage zählt als falsch beantwortet.</translation>
    </message>
    <message>
        <source>Ordano &amp;Handbook</source>
        <translation>Ordano-&amp;Handbuch</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Waiting for quiet</source>
        <translation>Wartet auf Stille</translation>
    </message>
    <message>
        <source>The microphone takes what it hears as your answer</source>
        <translation>Das Mikrofon nimmt, was es hört, als deine Antwort</translation>
    </message>
    <message>
        <source>The microphone listens again once Ordano&apos;s own sound has died away</source>
        <translation>Das Mikrofon hört wieder zu, sobald Ordanos eigener Klang verklungen ist</translation>
    </message>
    <message>
        <source>%1 not taken</source>
        <translation>%1 nicht genommen</translation>
    </message>
    <message>
        <source>Sung while Ordano&apos;s own sound was still heard: sing it again once the sign says Listening</source>
        <translation>Gesungen, während Ordanos eigener Klang noch zu hören war: singe ihn noch einmal, sobald das Zeichen „Hört zu“ sagt</translation>
    </message>
</context>
<context>
    <name>ordano::HandbookWindow</name>
    <message>
        <source>Ordano Handbook</source>
        <translation>Ordano-Handbuch</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ordano::IntervalsWindow</name>
    <message>
        <source>Ordano %1 Intervals</source>
        <translation>Ordano %1 Intervalle</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Kein Test</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Intervallzeit [ms]</translation>
    </message>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Intervall wählen       Spielen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Hauptintervalle</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Zusammen</translation>
    </message>
    <message>
        <source>Tick at least one interval first.</source>
        <translation>Kreuze zuerst mindestens ein Intervall an.</translation>
    </message>
    <message>
        <source>Up to two octaves</source>
        <translation>Bis zu zwei Oktaven</translation>
    </message>
</context>
<context>
    <name>ordano::InversionsWindow</name>
    <message>
        <source>Ordano %1 Inversions</source>
        <translation>Ordano %1 Umkehrungen</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Arpeggiozeit [ms]</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Umkehrungen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Tick at least one inversion first.</source>
        <translation>Kreuze zuerst mindestens eine Umkehrung an.</translation>
    </message>
    <message>
        <source>Tick at least one chord that has a ticked inversion (only seventh chords have a third).</source>
        <translation>Kreuze mindestens einen Akkord an, der eine angekreuzte Umkehrung hat (nur Septakkorde haben eine dritte).</translation>
    </message>
    <message>
        <source>A triad has no third inversion.</source>
        <translation>Ein Dreiklang hat keine dritte Umkehrung.</translation>
    </message>
</context>
<context>
    <name>ordano::MelodyWindow</name>
    <message>
        <source>Ordano %1 Melody</source>
        <translation>Ordano %1 Melodie</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Kein Test</translation>
    </message>
    <message>
        <source>Delay </source>
        <translation>Pause </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>C-Dur</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>Anzahl Töne</translation>
    </message>
    <message>
        <source>Choose the number of notes from the list first.</source>
        <translation>Wähle zuerst die Anzahl der Töne aus der Liste.</translation>
    </message>
    <message>
        <source>Tick at least one note first.</source>
        <translation>Kreuze zuerst mindestens einen Ton an.</translation>
    </message>
    <message>
        <source>Tick at least one octave first.</source>
        <translation>Kreuze zuerst mindestens eine Oktave an.</translation>
    </message>
    <message>
        <source>Your answer: %1 (%2 of %3)</source>
        <translation>Deine Antwort: %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Melodies</source>
        <translation>Melodien</translation>
    </message>
    <message>
        <source>Random notes</source>
        <translation>Zufällige Töne</translation>
    </message>
    <message>
        <source>In a major key</source>
        <translation>In einer Durtonart</translation>
    </message>
    <message>
        <source>In a minor key</source>
        <translation>In einer Molltonart</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>Fest %1</translation>
    </message>
    <message>
        <source>Random key</source>
        <translation>Zufällige Tonart</translation>
    </message>
    <message>
        <source>Leaps</source>
        <translation>Sprünge</translation>
    </message>
    <message>
        <source>Steps only</source>
        <translation>Nur Schritte</translation>
    </message>
    <message>
        <source>Steps and small leaps</source>
        <translation>Schritte und kleine Sprünge</translation>
    </message>
    <message>
        <source>Any leap</source>
        <translation>Jeder Sprung</translation>
    </message>
    <message>
        <source>The keys play octave %1; with Shift octave %2, with Ctrl octave %3.</source>
        <translation>Die Tasten spielen Oktave %1; mit Umschalt Oktave %2, mit Strg Oktave %3.</translation>
    </message>
</context>
<context>
    <name>ordano::Microphone</name>
    <message>
        <source>Microphone: %1</source>
        <translation>Mikrofon: %1</translation>
    </message>
    <message>
        <source>No microphone: %1 is gone</source>
        <translation>Kein Mikrofon: %1 ist weg</translation>
    </message>
    <message>
        <source>No microphone: the sound server went away</source>
        <translation>Kein Mikrofon: der Soundserver ist weg</translation>
    </message>
    <message>
        <source>No microphone: no sound server answered</source>
        <translation>Kein Mikrofon: kein Soundserver antwortet</translation>
    </message>
    <message>
        <source>No microphone: it cannot be loaded (%1)</source>
        <translation>Kein Mikrofon: es lässt sich nicht laden (%1)</translation>
    </message>
    <message>
        <source>No microphone: install libaubio5 to answer with a microphone</source>
        <translation>Kein Mikrofon: Installiere libaubio5, um mit einem Mikrofon zu antworten</translation>
    </message>
</context>
<context>
    <name>ordano::MidiKeyboard</name>
    <message>
        <source>MIDI in: %1</source>
        <translation>MIDI-Eingang: %1</translation>
    </message>
    <message>
        <source>No MIDI in: %1</source>
        <translation>Kein MIDI-Eingang: %1</translation>
    </message>
</context>
<context>
    <name>ordano::PlayButton</name>
    <message>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 was written by a newer Ordano</source>
        <translation>%1 wurde von einem neueren Ordano geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 right (%5%)</source>
        <translation>%1: %2 %3, %4 richtig (%5%)</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>%1 of %2 right (%3%)</source>
        <translation>%1 von %2 richtig (%3%)</translation>
    </message>
    <message>
        <source>Progress is not being saved: %1</source>
        <translation>Der Fortschritt wird nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Progress: waiting to save 1 answer, the file is busy</source>
        <translation>Fortschritt: 1 Antwort wartet aufs Speichern, die Datei ist belegt</translation>
    </message>
    <message>
        <source>Progress: waiting to save %1 answers, the file is busy</source>
        <translation>Fortschritt: %1 Antworten warten aufs Speichern, die Datei ist belegt</translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 konnte nicht ganz gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>waiting answers that could not be read: %n; the file was kept as %1</source>
        <translation>
            <numerusform>wartende Antworten, die nicht gelesen werden konnten: %n; die Datei wurde als %1 aufbewahrt</numerusform>
            <numerusform>wartende Antworten, die nicht gelesen werden konnten: %n; die Datei wurde als %1 aufbewahrt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Progress is not being saved: %1 (answers waiting: %n)</source>
        <translation>
            <numerusform>Der Fortschritt wird nicht gespeichert: %1 (wartende Antworten: %n)</numerusform>
            <numerusform>Der Fortschritt wird nicht gespeichert: %1 (wartende Antworten: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <translation>Fortschritt: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Judged answers</source>
        <translation>Bewertete Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Heard as</source>
        <translation>Gehört als</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Delete every stored answer of every exercise?</source>
        <translation>Alle gespeicherten Antworten aller Übungen löschen?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Right answers per day, last %1 days</source>
        <translation>Richtige Antworten pro Tag, letzte %1 Tage</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Gelöscht.</translation>
    </message>
    <message>
        <source>Not cleared: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>No chart: it cannot be loaded (%1)</source>
        <translation>Kein Diagramm: es lässt sich nicht laden (%1)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Der Verlauf wird exportiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>%1 ms off</source>
        <translation>%1 ms daneben</translation>
    </message>
    <message>
        <source>How far the taps fell from their notes, or a sung note from the one to sing, on average over the last %1 answers</source>
        <translation>Wie weit die Schläge von ihren Noten oder ein gesungener Ton vom zu singenden entfernt lagen, im Mittel der letzten %1 Antworten</translation>
    </message>
    <message>
        <source>%1 ct off</source>
        <translation>%1 ct daneben</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmView</name>
    <message>
        <source>Rhythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>No rhythm yet.</source>
        <translation>Noch kein Rhythmus.</translation>
    </message>
    <message>
        <source>a tap too many</source>
        <translation>ein Schlag zu viel</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No taps.</source>
        <translation>Keine Schläge.</translation>
    </message>
    <message>
        <source>Taps: %1.</source>
        <translation>Schläge: %1.</translation>
    </message>
    <message>
        <source>extra</source>
        <translation>zu viel</translation>
    </message>
    <message>
        <source>One bar of %1 beats: %2.</source>
        <translation>Ein Takt mit %1 Schlägen: %2.</translation>
    </message>
    <message>
        <source>%1 bars of %2 beats: %3.</source>
        <translation>%1 Takte mit %2 Schlägen: %3.</translation>
    </message>
    <message>
        <source>Notes not tapped: %1.</source>
        <translation>Nicht geklopfte Noten: %1.</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmWindow</name>
    <message>
        <source>Ordano %1 Rhythm</source>
        <translation>Ordano %1 Rhythmus</translation>
    </message>
    <message>
        <source>Tempo [bpm]</source>
        <translation>Tempo [bpm]</translation>
    </message>
    <message>
        <source>Note values</source>
        <translation>Notenwerte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>One bar</source>
        <translation>Ein Takt</translation>
    </message>
    <message>
        <source>Two bars</source>
        <translation>Zwei Takte</translation>
    </message>
    <message>
        <source>Time signature</source>
        <translation>Taktart</translation>
    </message>
    <message>
        <source>4/4</source>
        <translation>4/4</translation>
    </message>
    <message>
        <source>3/4</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Strict (8 % of a beat)</source>
        <translation>Streng (8 % eines Schlags)</translation>
    </message>
    <message>
        <source>Normal (12 % of a beat)</source>
        <translation>Normal (12 % eines Schlags)</translation>
    </message>
    <message>
        <source>Lenient (18 % of a beat)</source>
        <translation>Nachsichtig (18 % eines Schlags)</translation>
    </message>
    <message>
        <source>Ta&amp;p here</source>
        <translation>&amp;Hier klopfen</translation>
    </message>
    <message>
        <source>Tap the rhythm back here, or on Space, a letter key or a MIDI key</source>
        <translation>Klopfe den Rhythmus hier nach, oder auf der Leertaste, einer Buchstabentaste oder einer MIDI-Taste</translation>
    </message>
    <message>
        <source>Tick at least one note value of one beat (all but the dotted quarter).</source>
        <translation>Wähle mindestens einen Notenwert von einem Schlag (alle außer der punktierten Viertel).</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>eine Note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Noten</translation>
    </message>
    <message>
        <source>%1 in time</source>
        <translation>%1 im Takt</translation>
    </message>
    <message>
        <source>%1 early</source>
        <translation>%1 zu früh</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 zu spät</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 verpasst</translation>
    </message>
    <message>
        <source>%1 taps too many</source>
        <comment>the student tapped where no note was</comment>
        <translation>%1 Schläge zu viel</translation>
    </message>
</context>
<context>
    <name>ordano::ScalesWindow</name>
    <message>
        <source>Scales</source>
        <translation>Tonleitern</translation>
    </message>
    <message>
        <source>&amp;Stop noise!</source>
        <translation>&amp;Ruhe!</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Abstand [ms]</translation>
    </message>
    <message>
        <source>Scales and Modes</source>
        <translation>Tonleitern und Modi</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Alle  Tonleitern</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Haupttonleitern</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Alle Modi</translation>
    </message>
    <message>
        <source>Tick at least one scale first.</source>
        <translation>Kreuze zuerst mindestens eine Tonleiter an.</translation>
    </message>
</context>
<context>
    <name>ordano::SettingsWindow</name>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>MIDI-Kanal</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Lautstärke (0-127)</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Sound font</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Klangprobe</translation>
    </message>
    <message>
        <source>Sound fonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>In use now, but not kept for the next start: %1</source>
        <translation>Jetzt in Gebrauch, aber nicht für den nächsten Start behalten: %1</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the pan slider&apos;s left end</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <comment>the pan slider&apos;s right end</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>Monitor: %1</source>
        <comment>what a sound output plays, offered as a microphone</comment>
        <translation>Monitor: %1</translation>
    </message>
</context>
<context>
    <name>ordano::SingWindow</name>
    <message>
        <source>Ordano %1 Sing it back</source>
        <translation>Ordano %1 Nachsingen</translation>
    </message>
    <message>
        <source>Note time [ms]</source>
        <translation>Tondauer [ms]</translation>
    </message>
    <message>
        <source>What to sing</source>
        <translation>Was singen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Above the note</source>
        <translation>Über dem Ton</translation>
    </message>
    <message>
        <source>Below the note</source>
        <translation>Unter dem Ton</translation>
    </message>
    <message>
        <source>Above or below</source>
        <translation>Darüber oder darunter</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Low voice (F2-D4)</source>
        <translation>Tiefe Stimme (F2-D4)</translation>
    </message>
    <message>
        <source>Middle voice (C3-A4)</source>
        <translation>Mittlere Stimme (C3-A4)</translation>
    </message>
    <message>
        <source>High voice (G3-E5)</source>
        <translation>Hohe Stimme (G3-E5)</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>50 cents either side</source>
        <translation>50 Cent nach jeder Seite</translation>
    </message>
    <message>
        <source>35 cents either side</source>
        <translation>35 Cent nach jeder Seite</translation>
    </message>
    <message>
        <source>20 cents either side</source>
        <translation>20 Cent nach jeder Seite</translation>
    </message>
    <message>
        <source>Choose a microphone first: Options, then Microphone.</source>
        <translation>Wähle zuerst ein Mikrofon: Optionen, dann Mikrofon.</translation>
    </message>
    <message>
        <source>Tick at least one interval to sing first.</source>
        <translation>Wähle zuerst mindestens ein Intervall zum Singen.</translation>
    </message>
    <message>
        <source>The range is too narrow for the intervals ticked.</source>
        <translation>Der Umfang ist zu eng für die gewählten Intervalle.</translation>
    </message>
    <message>
        <source>Sing the note itself</source>
        <translation>Singe den Ton selbst</translation>
    </message>
    <message>
        <source>Sing: %1 above</source>
        <translation>Singe: %1 darüber</translation>
    </message>
    <message>
        <source>Sing: %1 below</source>
        <translation>Singe: %1 darunter</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>sung %1 cents off</source>
        <translation>%1 Cent daneben gesungen</translation>
    </message>
    <message>
        <source>%1, %2 cents off</source>
        <translation>%1, %2 Cent daneben</translation>
    </message>
</context>
<context>
    <name>ordano::Splash</name>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>von den Ordano-Entwicklern</translation>
    </message>
    <message>
        <source>Hit a button !</source>
        <translation>Drück eine Taste !</translation>
    </message>
</context>
<context>
    <name>ordano::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Notensystem</translation>
    </message>
</context>
</TS>
