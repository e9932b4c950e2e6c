<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CadenceTable</name>
    <message>
        <source>Perfect (V-I)</source>
        <translation>Parfaite (V-I)</translation>
    </message>
    <message>
        <source>Plagal (IV-I)</source>
        <translation>Plagale (IV-I)</translation>
    </message>
    <message>
        <source>Half (ending on V)</source>
        <translation>Demi-cadence (finit sur V)</translation>
    </message>
    <message>
        <source>Deceptive (V-vi)</source>
        <translation>Rompue (V-vi)</translation>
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
        <translation>majeur</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mineur</translation>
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
        <translation>Mélodie</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Gammes</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Renversements</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Sing it back</source>
        <translation>Chanter</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit from Ordano %1?</source>
        <translation>Quitter Ordano %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Test: press New to hear a melody, then play it back on the keys.</source>
        <translation>Test&#xa0;: appuie sur «&#xa0;Nouveau&#xa0;» pour entendre une mélodie, puis rejoue-la sur les touches.</translation>
    </message>
    <message>
        <source>Play the keys freely, or press New to hear a melody and Reveal to see its notes.</source>
        <translation>Joue librement sur les touches, ou appuie sur «&#xa0;Nouveau&#xa0;» pour une mélodie et «&#xa0;Révéler&#xa0;» pour voir ses notes.</translation>
    </message>
    <message>
        <source>Which notes were they? Try them on the keys; Repeat plays the melody again, Reveal shows it.</source>
        <translation>Quelles notes était-ce&#xa0;? Essaie-les sur les touches ; «&#xa0;Répéter&#xa0;» rejoue la mélodie, «&#xa0;Révéler&#xa0;» la montre.</translation>
    </message>
    <message>
        <source>Play the note you heard on its key. Repeat plays it again.</source>
        <translation>Joue la note entendue sur sa touche. «&#xa0;Répéter&#xa0;» la rejoue.</translation>
    </message>
    <message>
        <source>Play the %1 notes you heard on the keys, in order. Repeat plays the melody again.</source>
        <translation>Joue dans l&apos;ordre les %1 notes entendues sur les touches. «&#xa0;Répéter&#xa0;» rejoue la mélodie.</translation>
    </message>
    <message>
        <source>Right! Repeat plays it again with its keys lit up. New plays the next melody.</source>
        <translation>Juste&#xa0;! «&#xa0;Répéter&#xa0;» la rejoue en allumant ses touches. «&#xa0;Nouveau&#xa0;» joue la mélodie suivante.</translation>
    </message>
    <message>
        <source>It was %1, you played %2. Repeat plays it with its keys lit up; the keys now play your notes.</source>
        <translation>C&apos;était %1, tu as joué %2. «&#xa0;Répéter&#xa0;» la rejoue en allumant ses touches ; les touches jouent maintenant tes notes.</translation>
    </message>
    <message>
        <source>Press the play button beside an interval to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Appuie sur le bouton de lecture à côté d&apos;un intervalle pour l&apos;entendre, ou «&#xa0;Nouveau&#xa0;» pour un intervalle au hasard et «&#xa0;Révéler&#xa0;» pour son nom.</translation>
    </message>
    <message>
        <source>Test: press New to hear an interval, then answer with the play button beside its name.</source>
        <translation>Test&#xa0;: appuie sur «&#xa0;Nouveau&#xa0;» pour entendre un intervalle, puis réponds avec le bouton de lecture à côté de son nom.</translation>
    </message>
    <message>
        <source>Which interval was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quel intervalle était-ce&#xa0;? Compare avec les boutons de lecture ; «&#xa0;Répéter&#xa0;» le rejoue, «&#xa0;Révéler&#xa0;» le nomme.</translation>
    </message>
    <message>
        <source>Which interval was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Quel intervalle était-ce&#xa0;? Réponds avec le bouton de lecture à côté de son nom. «&#xa0;Répéter&#xa0;» le rejoue.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each interval on this root to compare. New asks the next.</source>
        <translation>Juste, c&apos;était «&#xa0;%1&#xa0;». Les boutons de lecture jouent maintenant chaque intervalle sur cette fondamentale pour comparer. «&#xa0;Nouveau&#xa0;» pose la suivante.</translation>
    </message>
    <message>
        <source>It was %1, not %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>C&apos;était «&#xa0;%1&#xa0;», pas «&#xa0;%2&#xa0;». Joue les deux avec leurs boutons de lecture pour entendre la différence. «&#xa0;Nouveau&#xa0;» pose la suivante.</translation>
    </message>
    <message>
        <source>Press the play button beside a chord to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Appuie sur le bouton de lecture à côté d&apos;un accord pour l&apos;entendre, ou «&#xa0;Nouveau&#xa0;» pour un accord au hasard et «&#xa0;Révéler&#xa0;» pour son nom.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its name.</source>
        <translation>Test&#xa0;: appuie sur «&#xa0;Nouveau&#xa0;» pour entendre un accord, puis réponds avec le bouton de lecture à côté de son nom.</translation>
    </message>
    <message>
        <source>Which chord was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quel accord était-ce&#xa0;? Compare avec les boutons de lecture ; «&#xa0;Répéter&#xa0;» le rejoue, «&#xa0;Révéler&#xa0;» le nomme.</translation>
    </message>
    <message>
        <source>Which chord was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Quel accord était-ce&#xa0;? Réponds avec le bouton de lecture à côté de son nom. «&#xa0;Répéter&#xa0;» le rejoue.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each chord on this root to compare. New asks the next.</source>
        <translation>Juste, c&apos;était «&#xa0;%1&#xa0;». Les boutons de lecture jouent maintenant chaque accord sur cette fondamentale pour comparer. «&#xa0;Nouveau&#xa0;» pose la suivante.</translation>
    </message>
    <message>
        <source>Press the play button beside a scale to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Appuie sur le bouton de lecture à côté d&apos;une gamme pour l&apos;entendre, ou «&#xa0;Nouveau&#xa0;» pour une gamme au hasard et «&#xa0;Révéler&#xa0;» pour son nom.</translation>
    </message>
    <message>
        <source>Test: press New to hear a scale, then answer with the play button beside its name.</source>
        <translation>Test&#xa0;: appuie sur «&#xa0;Nouveau&#xa0;» pour entendre une gamme, puis réponds avec le bouton de lecture à côté de son nom.</translation>
    </message>
    <message>
        <source>Which scale was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quelle gamme était-ce&#xa0;? Compare avec les boutons de lecture ; «&#xa0;Répéter&#xa0;» la rejoue, «&#xa0;Révéler&#xa0;» la nomme.</translation>
    </message>
    <message>
        <source>Which scale was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Quelle gamme était-ce&#xa0;? Réponds avec le bouton de lecture à côté de son nom. «&#xa0;Répéter&#xa0;» la rejoue.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each scale on this root to compare. New asks the next.</source>
        <translation>Juste, c&apos;était «&#xa0;%1&#xa0;». Les boutons de lecture jouent maintenant chaque gamme sur cette fondamentale pour comparer. «&#xa0;Nouveau&#xa0;» pose la suivante.</translation>
    </message>
    <message>
        <source>It was %1; it counts as wrong. Try again lets you answer it once more, New asks the next.</source>
        <translation>C&apos;était %1 ; cela compte comme faux. «&#xa0;Réessayer&#xa0;» te laisse répondre encore une fois, «&#xa0;Nouveau&#xa0;» pose la question suivante.</translation>
    </message>
    <message>
        <source>Once more: answer it again. This answer is not counted; the first one was.</source>
        <translation>Encore une fois&#xa0;: réponds de nouveau. Cette réponse n&apos;est pas comptée&#xa0;; la première l&apos;a été.</translation>
    </message>
    <message>
        <source>The question before was left unanswered: it counts as skipped.</source>
        <translation>La question précédente est restée sans réponse&#xa0;: elle compte comme passée.</translation>
    </message>
    <message>
        <source>Press the play button beside an inversion to hear it, or New for a random chord and Reveal to name its inversion.</source>
        <translation>Appuie sur le bouton de lecture à côté d&apos;un renversement pour l&apos;entendre, ou «&#xa0;Nouveau&#xa0;» pour un accord au hasard et «&#xa0;Révéler&#xa0;» pour son renversement.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its inversion.</source>
        <translation>Test&#xa0;: appuie sur «&#xa0;Nouveau&#xa0;» pour entendre un accord, puis réponds avec le bouton de lecture à côté de son renversement.</translation>
    </message>
    <message>
        <source>Which inversion was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quel renversement était-ce&#xa0;? Compare avec les boutons de lecture ; «&#xa0;Répéter&#xa0;» le rejoue, «&#xa0;Révéler&#xa0;» le nomme.</translation>
    </message>
    <message>
        <source>Which inversion was it? Answer with the play button beside its name, or play its bass note on a MIDI keyboard. Repeat plays it again.</source>
        <translation>Quel renversement était-ce&#xa0;? Réponds avec le bouton de lecture à côté de son nom, ou joue sa basse sur un clavier MIDI. «&#xa0;Répéter&#xa0;» le rejoue.</translation>
    </message>
    <message>
        <source>Press the play button beside a cadence or progression to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Appuie sur le bouton de lecture à côté d&apos;une cadence ou d&apos;un enchaînement pour l&apos;entendre, ou «&#xa0;Nouveau&#xa0;» pour un au hasard et «&#xa0;Révéler&#xa0;» pour son nom.</translation>
    </message>
    <message>
        <source>Test: press New to hear a progression, then answer with the play button beside its name.</source>
        <translation>Test&#xa0;: appuie sur «&#xa0;Nouveau&#xa0;» pour entendre un enchaînement, puis réponds avec le bouton de lecture à côté de son nom.</translation>
    </message>
    <message>
        <source>Which was it? Compare with the play buttons; Repeat plays it again, Reveal names its chords.</source>
        <translation>Qu&apos;était-ce&#xa0;? Compare avec les boutons de lecture ; «&#xa0;Répéter&#xa0;» le rejoue, «&#xa0;Révéler&#xa0;» nomme ses accords.</translation>
    </message>
    <message>
        <source>Which was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Qu&apos;était-ce&#xa0;? Réponds avec le bouton de lecture à côté de son nom. «&#xa0;Répéter&#xa0;» le rejoue.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each one in this key to compare. New asks the next.</source>
        <translation>Juste, c&apos;était «&#xa0;%1&#xa0;». Les boutons de lecture jouent maintenant chacun dans cette tonalité pour comparer. «&#xa0;Nouveau&#xa0;» pose la suivante.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each inversion of this chord to compare. New asks the next.</source>
        <translation>Juste, c&apos;était «&#xa0;%1&#xa0;». Les boutons de lecture jouent maintenant chaque renversement de cet accord pour comparer. «&#xa0;Nouveau&#xa0;» pose la suivante.</translation>
    </message>
    <message>
        <source>Press the play button beside a note value to hear a bar of it, or New for a rhythm: after the count-in, tap it back.</source>
        <translation>Appuie sur le bouton de lecture à côté d’une valeur de note pour en entendre une mesure, ou sur Nouveau pour un rythme : après le décompte, tape-le.</translation>
    </message>
    <message>
        <source>Test: press New to hear a rhythm after a bar of count-in, then tap it back after the second count-in.</source>
        <translation>Test : appuie sur Nouveau pour entendre un rythme après une mesure de décompte, puis tape-le après le second décompte.</translation>
    </message>
    <message>
        <source>Tap it back after the count-in on Space, a letter key, the pad or a MIDI key; Repeat plays it again, Reveal shows it.</source>
        <translation>Tape-le après le décompte sur Espace, une touche de lettre, le pavé ou une touche MIDI ; Répéter le rejoue, Révéler le montre.</translation>
    </message>
    <message>
        <source>Tap the rhythm back after the count-in on Space, a letter key, the pad or a MIDI key. Repeat plays it again.</source>
        <translation>Tape le rythme après le décompte sur Espace, une touche de lettre, le pavé ou une touche MIDI. Répéter le rejoue.</translation>
    </message>
    <message>
        <source>Right: %1, all tapped in time. Repeat plays it with your taps; New plays the next.</source>
        <translation>Juste : %1, toutes tapées à temps. Répéter le rejoue avec tes frappes ; Nouveau joue le suivant.</translation>
    </message>
    <message>
        <source>%1: %2. The picture shows where each tap fell; Repeat plays it with your taps.</source>
        <translation>%1 : %2. L’image montre où chaque frappe est tombée ; Répéter le rejoue avec tes frappes.</translation>
    </message>
    <message>
        <source>Press New to hear a note and sing the interval named above or below it; the needle shows how close you are.</source>
        <translation>Appuie sur Nouveau pour entendre une note et chante l’intervalle nommé au-dessus ou au-dessous ; l’aiguille montre à quel point tu es proche.</translation>
    </message>
    <message>
        <source>Test: press New to hear a note, then sing the interval named, held steady, into the microphone.</source>
        <translation>Test : appuie sur Nouveau pour entendre une note, puis chante l’intervalle nommé, tenu, dans le micro.</translation>
    </message>
    <message>
        <source>Sing it and watch the needle; Repeat plays the note again, Reveal plays the note to sing.</source>
        <translation>Chante-le en regardant l’aiguille ; Répéter rejoue la note, Révéler joue la note à chanter.</translation>
    </message>
    <message>
        <source>Sing the interval named and hold it steady. Repeat plays the note again.</source>
        <translation>Chante l’intervalle nommé et tiens-le. Répéter rejoue la note.</translation>
    </message>
    <message>
        <source>Right, that was %1. The play buttons now play each interval on this note. New asks the next.</source>
        <translation>Juste, c’était %1. Les boutons de lecture jouent maintenant chaque intervalle sur cette note. Nouveau pose la suivante.</translation>
    </message>
    <message>
        <source>The answer was %1; you sang %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>La réponse était %1 ; tu as chanté %2. Joue les deux avec leurs boutons pour entendre la différence. Nouveau pose la suivante.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>0=Acoustic Grand Piano</source>
        <translation>0=Piano acoustique</translation>
    </message>
    <message>
        <source>1=Bright Acoustic Piano</source>
        <translation>1=Piano brillant</translation>
    </message>
    <message>
        <source>2=Electric Grand Piano</source>
        <translation>2=Piano électrique à queue</translation>
    </message>
    <message>
        <source>3=Honky -tonk Piano</source>
        <translation>3=Piano bastringue</translation>
    </message>
    <message>
        <source>4=Rhodes Piano     </source>
        <translation>4=Piano Rhodes</translation>
    </message>
    <message>
        <source>5=Chorus Piano  </source>
        <translation>5=Piano chorus</translation>
    </message>
    <message>
        <source>6=Harpsi -chord</source>
        <translation>6=Clavecin</translation>
    </message>
    <message>
        <source>7=Clavinet</source>
        <translation>7=Clavinet</translation>
    </message>
    <message>
        <source>8=Celesta</source>
        <translation>8=Célesta</translation>
    </message>
    <message>
        <source>9=Glocken -spiel</source>
        <translation>9=Glockenspiel</translation>
    </message>
    <message>
        <source>10=Music Box</source>
        <translation>10=Boîte à musique</translation>
    </message>
    <message>
        <source>11=Vibra -phone</source>
        <translation>11=Vibraphone</translation>
    </message>
    <message>
        <source>12=Marimba</source>
        <translation>12=Marimba</translation>
    </message>
    <message>
        <source>13=Xylo -phone</source>
        <translation>13=Xylophone</translation>
    </message>
    <message>
        <source>14=Tubular Bells</source>
        <translation>14=Cloches tubulaires</translation>
    </message>
    <message>
        <source>15=Dulcimer</source>
        <translation>15=Tympanon</translation>
    </message>
    <message>
        <source>16=Hammond Organ</source>
        <translation>16=Orgue Hammond</translation>
    </message>
    <message>
        <source>17=Percuss. Organ</source>
        <translation>17=Orgue percussif</translation>
    </message>
    <message>
        <source>18=Rock Organ</source>
        <translation>18=Orgue rock</translation>
    </message>
    <message>
        <source>19=Church Organ</source>
        <translation>19=Orgue d&apos;église</translation>
    </message>
    <message>
        <source>20=Reed Organ</source>
        <translation>20=Harmonium</translation>
    </message>
    <message>
        <source>21=Accordion</source>
        <translation>21=Accordéon</translation>
    </message>
    <message>
        <source>22=Harmonica</source>
        <translation>22=Harmonica</translation>
    </message>
    <message>
        <source>23=Tango Accordion</source>
        <translation>23=Bandonéon</translation>
    </message>
    <message>
        <source>24=Acoustic Guitar (nylon)</source>
        <translation>24=Guitare classique (nylon)</translation>
    </message>
    <message>
        <source>25=Acoustic Guitar (steel)         </source>
        <translation>25=Guitare folk (acier)</translation>
    </message>
    <message>
        <source>26=Electric Guitar (jazz)</source>
        <translation>26=Guitare électrique (jazz)</translation>
    </message>
    <message>
        <source>27=Electric Guitar (clean)</source>
        <translation>27=Guitare électrique (claire)</translation>
    </message>
    <message>
        <source>28=Electric Guitar (muted)</source>
        <translation>28=Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <source>29=Overdriven Guitar</source>
        <translation>29=Guitare saturée</translation>
    </message>
    <message>
        <source>30=Distortion Guitar</source>
        <translation>30=Guitare distorsion</translation>
    </message>
    <message>
        <source>31=Guitar Harmonics</source>
        <translation>31=Harmoniques de guitare</translation>
    </message>
    <message>
        <source>32=Acoustic Bass</source>
        <translation>32=Basse acoustique</translation>
    </message>
    <message>
        <source>33=Electric Bass (finger)</source>
        <translation>33=Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>34=Electric Bass (pick)</source>
        <translation>34=Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>35=Fretless Bass</source>
        <translation>35=Basse fretless</translation>
    </message>
    <message>
        <source>36=Slap Bass 1</source>
        <translation>36=Basse slap 1</translation>
    </message>
    <message>
        <source>37=Slap Bass 2</source>
        <translation>37=Basse slap 2</translation>
    </message>
    <message>
        <source>38=Synth Bass 1</source>
        <translation>38=Basse synthé 1</translation>
    </message>
    <message>
        <source>39=Synth Bass 2</source>
        <translation>39=Basse synthé 2</translation>
    </message>
    <message>
        <source>40=Violin</source>
        <translation>40=Violon</translation>
    </message>
    <message>
        <source>41=Viola</source>
        <translation>41=Alto</translation>
    </message>
    <message>
        <source>42=Cello</source>
        <translation>42=Violoncelle</translation>
    </message>
    <message>
        <source>43=Contra Bass</source>
        <translation>43=Contrebasse</translation>
    </message>
    <message>
        <source>44=Tremolo Strings</source>
        <translation>44=Cordes en trémolo</translation>
    </message>
    <message>
        <source>45=Pizzicato Strings</source>
        <translation>45=Cordes en pizzicato</translation>
    </message>
    <message>
        <source>46=Orchestral Harp     </source>
        <translation>46=Harpe</translation>
    </message>
    <message>
        <source>47=Timpani</source>
        <translation>47=Timbales</translation>
    </message>
    <message>
        <source>48=String Ensemble 1</source>
        <translation>48=Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>49=String Ensemble 2</source>
        <translation>49=Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>50=Synth Strings 1</source>
        <translation>50=Cordes synthé 1</translation>
    </message>
    <message>
        <source>51=Synth Strings 2</source>
        <translation>51=Cordes synthé 2</translation>
    </message>
    <message>
        <source>52=Choir Aahs</source>
        <translation>52=Chœur «&#xa0;Aah&#xa0;»</translation>
    </message>
    <message>
        <source>53=Voice Oohs</source>
        <translation>53=Voix «&#xa0;Ooh&#xa0;»</translation>
    </message>
    <message>
        <source>54=Synth Voice</source>
        <translation>54=Voix synthé</translation>
    </message>
    <message>
        <source>55=Orchestra Hit</source>
        <translation>55=Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>56=Trumpet</source>
        <translation>56=Trompette</translation>
    </message>
    <message>
        <source>57=Trombone </source>
        <translation>57=Trombone</translation>
    </message>
    <message>
        <source>58=Tuba</source>
        <translation>58=Tuba</translation>
    </message>
    <message>
        <source>59=Muted Trumpet</source>
        <translation>59=Trompette bouchée</translation>
    </message>
    <message>
        <source>60=French Horn </source>
        <translation>60=Cor</translation>
    </message>
    <message>
        <source>61=Brass Section</source>
        <translation>61=Section de cuivres</translation>
    </message>
    <message>
        <source>62=Synth Brass 1</source>
        <translation>62=Cuivres synthé 1</translation>
    </message>
    <message>
        <source>63=Synth Brass 2</source>
        <translation>63=Cuivres synthé 2</translation>
    </message>
    <message>
        <source>64=Soprano Sax</source>
        <translation>64=Saxophone soprano</translation>
    </message>
    <message>
        <source>65=Alto Sax</source>
        <translation>65=Saxophone alto</translation>
    </message>
    <message>
        <source>66=Tenor Sax</source>
        <translation>66=Saxophone ténor</translation>
    </message>
    <message>
        <source>67=Baritone Sax</source>
        <translation>67=Saxophone baryton</translation>
    </message>
    <message>
        <source>68=Oboe</source>
        <translation>68=Hautbois</translation>
    </message>
    <message>
        <source>69=English Horn</source>
        <translation>69=Cor anglais</translation>
    </message>
    <message>
        <source>70=Bassoon</source>
        <translation>70=Basson</translation>
    </message>
    <message>
        <source>71=Clarinet</source>
        <translation>71=Clarinette</translation>
    </message>
    <message>
        <source>72=Piccolo</source>
        <translation>72=Piccolo</translation>
    </message>
    <message>
        <source>73=Flute</source>
        <translation>73=Flûte</translation>
    </message>
    <message>
        <source>74=Recorder</source>
        <translation>74=Flûte à bec</translation>
    </message>
    <message>
        <source>75=Pan Flute</source>
        <translation>75=Flûte de Pan</translation>
    </message>
    <message>
        <source>76=Bottle Blow</source>
        <translation>76=Bouteille soufflée</translation>
    </message>
    <message>
        <source>77=Shaku</source>
        <translation>77=Shakuhachi</translation>
    </message>
    <message>
        <source>78=Whistle</source>
        <translation>78=Sifflet</translation>
    </message>
    <message>
        <source>79=Ocarina</source>
        <translation>79=Ocarina</translation>
    </message>
    <message>
        <source>80=Lead 1 (square)</source>
        <translation>80=Lead 1 (carré)</translation>
    </message>
    <message>
        <source>81=Lead 2 (saw tooth)</source>
        <translation>81=Lead 2 (dent de scie)</translation>
    </message>
    <message>
        <source>82=Lead 3 (calliope lead)</source>
        <translation>82=Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>83=Lead 4 (chiff lead)</source>
        <translation>83=Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>84=Lead 5 (charang)</source>
        <translation>84=Lead 5 (charang)</translation>
    </message>
    <message>
        <source>85=Lead 6 (voice)</source>
        <translation>85=Lead 6 (voix)</translation>
    </message>
    <message>
        <source>86=Lead 7 (fifths)</source>
        <translation>86=Lead 7 (quintes)</translation>
    </message>
    <message>
        <source>87=Lead 8 (bass + lead)</source>
        <translation>87=Lead 8 (basse + lead)</translation>
    </message>
    <message>
        <source>88=Pad 1 (new age)</source>
        <translation>88=Pad 1 (new age)</translation>
    </message>
    <message>
        <source>89=Pad 2 (warm)</source>
        <translation>89=Pad 2 (chaud)</translation>
    </message>
    <message>
        <source>90=Pad 3 (poly synth)</source>
        <translation>90=Pad 3 (polysynthé)</translation>
    </message>
    <message>
        <source>91=Pad 4 (choir)</source>
        <translation>91=Pad 4 (chœur)</translation>
    </message>
    <message>
        <source>92=Pad 5 (bowed)</source>
        <translation>92=Pad 5 (archet)</translation>
    </message>
    <message>
        <source>93=Pad 6 (metallic)</source>
        <translation>93=Pad 6 (métallique)</translation>
    </message>
    <message>
        <source>94=Pad 7 (halo)</source>
        <translation>94=Pad 7 (halo)</translation>
    </message>
    <message>
        <source>95=Pad 8 (sweep)</source>
        <translation>95=Pad 8 (balayage)</translation>
    </message>
    <message>
        <source>96=FX 1 (rain)</source>
        <translation>96=FX 1 (pluie)</translation>
    </message>
    <message>
        <source>97=FX 2 (sound track)</source>
        <translation>97=FX 2 (bande son)</translation>
    </message>
    <message>
        <source>98=FX 3 (crystal)</source>
        <translation>98=FX 3 (cristal)</translation>
    </message>
    <message>
        <source>99=FX 4 (atmo - sphere)</source>
        <translation>99=FX 4 (atmosphère)</translation>
    </message>
    <message>
        <source>100=FX 5 (bright)</source>
        <translation>100=FX 5 (brillant)</translation>
    </message>
    <message>
        <source>101=FX 6 (goblins)</source>
        <translation>101=FX 6 (lutins)</translation>
    </message>
    <message>
        <source>102=FX 7 (echoes)</source>
        <translation>102=FX 7 (échos)</translation>
    </message>
    <message>
        <source>103=FX 8 (sci-fi)</source>
        <translation>103=FX 8 (science-fiction)</translation>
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
        <translation>109=Cornemuse</translation>
    </message>
    <message>
        <source>110=Fiddle</source>
        <translation>110=Violon folk</translation>
    </message>
    <message>
        <source>111=Shanai</source>
        <translation>111=Shehnai</translation>
    </message>
    <message>
        <source>112=Tinkle Bell</source>
        <translation>112=Clochettes</translation>
    </message>
    <message>
        <source>113=Agogo</source>
        <translation>113=Agogo</translation>
    </message>
    <message>
        <source>114=Steel Drums</source>
        <translation>114=Steel drums</translation>
    </message>
    <message>
        <source>115=Wood block</source>
        <translation>115=Wood-block</translation>
    </message>
    <message>
        <source>116=Taiko Drum</source>
        <translation>116=Tambour taiko</translation>
    </message>
    <message>
        <source>117=Melodic Tom </source>
        <translation>117=Tom mélodique</translation>
    </message>
    <message>
        <source>118=Synth Drum </source>
        <translation>118=Tambour synthé</translation>
    </message>
    <message>
        <source>119=Reverse Cymbal</source>
        <translation>119=Cymbale inversée</translation>
    </message>
    <message>
        <source>120=Guitar Fret Noise </source>
        <translation>120=Bruit de frettes</translation>
    </message>
    <message>
        <source>121=Breath Noise</source>
        <translation>121=Bruit de souffle</translation>
    </message>
    <message>
        <source>122=Seashore</source>
        <translation>122=Bord de mer</translation>
    </message>
    <message>
        <source>123=Bird Tweet</source>
        <translation>123=Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>124=Telephone Ring</source>
        <translation>124=Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>125=Helicopter</source>
        <translation>125=Hélicoptère</translation>
    </message>
    <message>
        <source>126=Applause</source>
        <translation>126=Applaudissements</translation>
    </message>
    <message>
        <source>127=Gunshot</source>
        <translation>127=Coup de feu</translation>
    </message>
</context>
<context>
    <name>IntervalTable</name>
    <message>
        <source>Unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Seconde min.</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Seconde maj.</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Tierce min.</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Tierce maj.</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinte dim.</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Sixte min.</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Sixte maj.</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Septième min.</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Septième maj.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Minor Ninth</source>
        <translation>Neuvième mineure</translation>
    </message>
    <message>
        <source>Major Ninth</source>
        <translation>Neuvième majeure</translation>
    </message>
    <message>
        <source>Minor Tenth</source>
        <translation>Dixième mineure</translation>
    </message>
    <message>
        <source>Major Tenth</source>
        <translation>Dixième majeure</translation>
    </message>
    <message>
        <source>Perfect Eleventh</source>
        <translation>Onzième juste</translation>
    </message>
    <message>
        <source>Diminished Twelfth</source>
        <translation>Douzième diminuée</translation>
    </message>
    <message>
        <source>Perfect Twelfth</source>
        <translation>Douzième juste</translation>
    </message>
    <message>
        <source>Minor Thirteenth</source>
        <translation>Treizième mineure</translation>
    </message>
    <message>
        <source>Major Thirteenth</source>
        <translation>Treizième majeure</translation>
    </message>
    <message>
        <source>Minor Fourteenth</source>
        <translation>Quatorzième mineure</translation>
    </message>
    <message>
        <source>Major Fourteenth</source>
        <translation>Quatorzième majeure</translation>
    </message>
    <message>
        <source>Double Octave</source>
        <translation>Double octave</translation>
    </message>
</context>
<context>
    <name>InversionTable</name>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1 majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1 mineur</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <translation>%1 diminué</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <translation>%1 augmenté</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>%1 dominant seventh</source>
        <translation>%1 septième de dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>%1 major seventh</source>
        <translation>%1 septième majeure</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>%1 minor seventh</source>
        <translation>%1 septième mineure</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Septième demi-diminuée</translation>
    </message>
    <message>
        <source>%1 half-diminished seventh</source>
        <translation>%1 septième demi-diminuée</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>%1 diminished seventh</source>
        <translation>%1 septième diminuée</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>État fondamental</translation>
    </message>
    <message>
        <source>root position</source>
        <translation>état fondamental</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Premier renversement</translation>
    </message>
    <message>
        <source>first inversion</source>
        <translation>premier renversement</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Deuxième renversement</translation>
    </message>
    <message>
        <source>second inversion</source>
        <translation>deuxième renversement</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Troisième renversement</translation>
    </message>
    <message>
        <source>third inversion</source>
        <translation>troisième renversement</translation>
    </message>
    <message>
        <source>%1, %2 (%3 in the bass)</source>
        <extracomment>%1 the chord (&quot;C major&quot;), %2 its inversion (&quot;first inversion&quot;), %3 its lowest note</extracomment>
        <translation>%1, %2 (%3 à la basse)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Sound: built-in synthesizer (%1), connecting to the sound server</source>
        <translation>Son&#xa0;: synthétiseur intégré (%1), connexion au serveur de son</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer (%1) through %2</source>
        <translation>Son&#xa0;: synthétiseur intégré (%1) via %2</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer</source>
        <translation>Son&#xa0;: synthétiseur intégré</translation>
    </message>
    <message>
        <source>MIDI out: %1 port %2, for a synthesizer to be connected</source>
        <translation>Sortie MIDI&#xa0;: port %1 %2, pour y connecter un synthétiseur</translation>
    </message>
    <message>
        <source>MIDI out: %1</source>
        <translation>Sortie MIDI&#xa0;: %1</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Synthétiseur intégré</translation>
    </message>
    <message>
        <source>no sound server answered and there is no sound card</source>
        <translation>aucun serveur de son ne répond et il n&apos;y a pas de carte son</translation>
    </message>
    <message>
        <source>the sound server went away; reconnecting</source>
        <translation>le serveur de son a disparu ; reconnexion</translation>
    </message>
    <message>
        <source>the sound server has suspended its output</source>
        <translation>le serveur de son a suspendu sa sortie</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>le serveur de son ne répond pas</translation>
    </message>
    <message>
        <source>no sound server answered</source>
        <translation>aucun serveur de son ne répond</translation>
    </message>
    <message>
        <source>the sound server refused a stream</source>
        <translation>le serveur de son a refusé un flux</translation>
    </message>
    <message>
        <source>the output is switched off</source>
        <translation>la sortie est désactivée</translation>
    </message>
    <message>
        <source>there is no output called %1</source>
        <translation>il n&apos;y a pas de sortie nommée %1</translation>
    </message>
    <message>
        <source>the output could not be opened (error %1)</source>
        <translation>la sortie n&apos;a pas pu être ouverte (erreur %1)</translation>
    </message>
    <message>
        <source>the JACK server went away</source>
        <translation>le serveur JACK a disparu</translation>
    </message>
    <message>
        <source>the JACK server does not answer</source>
        <translation>le serveur JACK ne répond pas</translation>
    </message>
    <message>
        <source>no JACK server is running</source>
        <translation>aucun serveur JACK ne tourne</translation>
    </message>
    <message>
        <source>there is no ALSA MIDI sequencer on this system</source>
        <translation>ce système n&apos;a pas de séquenceur MIDI ALSA</translation>
    </message>
    <message>
        <source>the MIDI port %1 is gone</source>
        <translation>le port MIDI %1 a disparu</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be made</source>
        <translation>le port MIDI %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be connected</source>
        <translation>le port MIDI %1 n&apos;a pas pu être connecté</translation>
    </message>
    <message>
        <source>there is no MIDI input called %1</source>
        <translation>il n&apos;y a pas d&apos;entrée MIDI nommée %1</translation>
    </message>
    <message>
        <source>soundfont not found: %1</source>
        <translation>soundfont introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the built-in synthesizer cannot be loaded (%1)</source>
        <translation>impossible de charger le synthétiseur intégré (%1)</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer, loading its soundfont</source>
        <translation>Son&#xa0;: synthétiseur intégré, chargement de sa soundfont</translation>
    </message>
    <message>
        <source>MIDI log: %1</source>
        <translation>Journal MIDI&#xa0;: %1</translation>
    </message>
    <message>
        <source>ALSA port &quot;Ordano&quot;, for a synthesizer to be connected</source>
        <translation>Port ALSA «&#xa0;Ordano&#xa0;», pour y connecter un synthétiseur</translation>
    </message>
    <message>
        <source>the MIDI log cannot be written: %1</source>
        <translation>le journal MIDI ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a soundfont file: %1</source>
        <translation>pas un fichier soundfont&#xa0;: %1</translation>
    </message>
    <message>
        <source>soundfont cannot be read: %1</source>
        <translation>soundfont illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a soundfont (too short): %1</source>
        <translation>pas un soundfont (trop court)&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a soundfont: %1</source>
        <translation>pas un soundfont&#xa0;: %1</translation>
    </message>
    <message>
        <source>soundfont is cut short: %1</source>
        <translation>soundfont tronqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>aucun soundfont General MIDI n’est installé</translation>
    </message>
    <message>
        <source>the soundfont could not be loaded: %1</source>
        <translation>le soundfont n’a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>output open</source>
        <translation>sortie ouverte</translation>
    </message>
    <message>
        <source>None (silent)</source>
        <translation>Aucune (silence)</translation>
    </message>
</context>
<context>
    <name>MelodyWindow</name>
    <message>
        <source>1st</source>
        <translation>1re</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6e</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8e</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9e</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10e</translation>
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
        <translation>Ré</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Ré#</translation>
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
        <translation>Noire</translation>
    </message>
    <message>
        <source>Eighths</source>
        <translation>Croches</translation>
    </message>
    <message>
        <source>Dotted quarter and eighth</source>
        <translation>Noire pointée et croche</translation>
    </message>
    <message>
        <source>Sixteenths</source>
        <translation>Doubles croches</translation>
    </message>
    <message>
        <source>Eighth-note triplet</source>
        <translation>Triolet de croches</translation>
    </message>
    <message>
        <source>Quarter rest</source>
        <translation>Soupir</translation>
    </message>
    <message>
        <source>Early</source>
        <translation>En avance</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manquée</translation>
    </message>
    <message>
        <source>Extra tap</source>
        <translation>Frappe en trop</translation>
    </message>
</context>
<context>
    <name>RootChoice</name>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>Fixe %1</translation>
    </message>
</context>
<context>
    <name>ScaleTable</name>
    <message>
        <source>Major</source>
        <translation>Majeure</translation>
    </message>
    <message>
        <source>major</source>
        <translation>majeure</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineure</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>mineure</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Mineure harm.</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>mineure harmonique</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Mineure mél.</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>mineure mélodique</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Penta majeure</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatonique majeure</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Penta mineure</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatonique mineure</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuée</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuée</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Par tons</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>par tons</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Chromatique</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>chromatique</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Napolit. majeure</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napolitaine majeure</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Napolit. mineure</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>napolitaine mineure</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Énigmatique</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>énigmatique</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Hongroise</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>hongroise</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dorien</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>mode dorien</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Phrygien</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>mode phrygien</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>mode lydien</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydien</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mode mixolydien</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrien</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>mode locrien</translation>
    </message>
</context>
<context>
    <name>SingTable</name>
    <message>
        <source>The note itself</source>
        <translation>La note elle-même</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Trop haut</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Trop bas</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Hors de portée</translation>
    </message>
</context>
<context>
    <name>ordano::AboutBox</name>
    <message>
        <source>About!</source>
        <translation>À propos&#xa0;!</translation>
    </message>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>par les développeurs d&apos;Ordano</translation>
    </message>
    <message>
        <source>Thanks to: </source>
        <translation>Merci à&#xa0;: </translation>
    </message>
    <message>
        <source>Free software: you may copy, change and pass it on under the GNU General Public License, version 3 or later.</source>
        <translation>Logiciel libre&#xa0;: tu peux le copier, le modifier et le transmettre selon la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>ordano::CadencesWindow</name>
    <message>
        <source>Ordano %1 Cadences</source>
        <translation>Ordano %1 Cadences</translation>
    </message>
    <message>
        <source>Chord time [ms]</source>
        <translation>Durée d&apos;accord [ms]</translation>
    </message>
    <message>
        <source>Cadences and progressions</source>
        <translation>Cadences et enchaînements</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Enchaînements</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Major or minor</source>
        <translation>Majeur ou mineur</translation>
    </message>
    <message>
        <source>Tonic</source>
        <translation>Tonique</translation>
    </message>
    <message>
        <source>Tick at least one cadence or progression first.</source>
        <translation>Coche d&apos;abord au moins une cadence ou un enchaînement.</translation>
    </message>
</context>
<context>
    <name>ordano::CentsMeter</name>
    <message>
        <source>Tuning</source>
        <translation>Justesse</translation>
    </message>
    <message>
        <source>No note to sing yet.</source>
        <translation>Pas encore de note à chanter.</translation>
    </message>
    <message>
        <source>To sing: %1.</source>
        <translation>À chanter : %1.</translation>
    </message>
    <message>
        <source>Heard: %1 cents.</source>
        <translation>Entendu : %1 cents.</translation>
    </message>
    <message>
        <source>far sharp</source>
        <translation>bien trop haut</translation>
    </message>
    <message>
        <source>far flat</source>
        <translation>bien trop bas</translation>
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
        <translation>Fondamentale</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpège</translation>
    </message>
</context>
<context>
    <name>ordano::ChordsWindow</name>
    <message>
        <source>Ordano %1 Chords</source>
        <translation>Ordano %1 Accords</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Durée d&apos;arpège [ms]</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Triades</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principaux</translation>
    </message>
    <message>
        <source>Tick at least one chord first.</source>
        <translation>Coche d&apos;abord au moins un accord.</translation>
    </message>
</context>
<context>
    <name>ordano::ExerciseWindow</name>
    <message>
        <source>No Test</source>
        <translation>Sans test</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>Silence&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>Focus on my
mistakes</source>
        <translation>Revoir mes
erreurs</translation>
    </message>
    <message>
        <source>Focus on my mistakes</source>
        <translation>Revoir mes erreurs</translation>
    </message>
    <message>
        <source>New questions come more often from what you recently got wrong.</source>
        <translation>Les nouvelles questions reviennent plus souvent sur ce que tu as raté récemment.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>À zéro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No sound: %1. Choose another output in Options.</source>
        <translation>Pas de son&#xa0;: %1. Choisis une autre sortie dans Options.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Faux&#xa0;!</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Entendu</translation>
    </message>
    <message>
        <source>%1 %2 ct</source>
        <translation>%1 %2 ct</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Try again (uncounted)</source>
        <translation>Réessayer (non compté)</translation>
    </message>
    <message>
        <source>Plays the question once more to answer again; only the first answer counts.</source>
        <translation>Rejoue la question pour répondre encore&#xa0;; seule la première réponse compte.</translation>
    </message>
    <message>
        <source>Shows the answer; the question counts as answered wrong.</source>
        <translation>Montre la réponse&#xa0;; la question compte comme mal répondue.</translation>
    </message>
    <message>
        <source>Ordano &amp;Handbook</source>
        <translation>&amp;Manuel d&apos;Ordano</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
    <message>
        <source>Waiting for quiet</source>
        <translation>Attend le silence</translation>
    </message>
    <message>
        <source>The microphone takes what it hears as your answer</source>
        <translation>Le micro prend ce qu’il entend pour ta réponse</translation>
    </message>
    <message>
        <source>The microphone listens again once Ordano&apos;s own sound has died away</source>
        <translation>Le micro écoute de nouveau dès que le son d’Ordano s’est éteint</translation>
    </message>
    <message>
        <source>%1 not taken</source>
        <translation>%1 non pris</translation>
    </message>
    <message>
        <source>Sung while Ordano&apos;s own sound was still heard: sing it again once the sign says Listening</source>
        <translation>Chanté pendant que le son d’Ordano s’entendait encore : chante-le de nouveau quand le signe dit « À l’écoute »</translation>
    </message>
</context>
<context>
    <name>ordano::HandbookWindow</name>
    <message>
        <source>Ordano Handbook</source>
        <translation>Manuel d&apos;Ordano</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ordano::IntervalsWindow</name>
    <message>
        <source>Ordano %1 Intervals</source>
        <translation>Ordano %1 Intervalles</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sans test</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Écart [ms]</translation>
    </message>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Choix de l&apos;intervalle    Jouer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Principaux</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendant</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Tick at least one interval first.</source>
        <translation>Coche d&apos;abord au moins un intervalle.</translation>
    </message>
    <message>
        <source>Up to two octaves</source>
        <translation>Jusqu&apos;à deux octaves</translation>
    </message>
</context>
<context>
    <name>ordano::InversionsWindow</name>
    <message>
        <source>Ordano %1 Inversions</source>
        <translation>Ordano %1 Renversements</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Durée d&apos;arpège [ms]</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Renversements</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Tick at least one inversion first.</source>
        <translation>Coche d&apos;abord au moins un renversement.</translation>
    </message>
    <message>
        <source>Tick at least one chord that has a ticked inversion (only seventh chords have a third).</source>
        <translation>Coche au moins un accord qui a un renversement coché (seuls les accords de septième ont un troisième).</translation>
    </message>
    <message>
        <source>A triad has no third inversion.</source>
        <translation>Un accord de trois sons n&apos;a pas de troisième renversement.</translation>
    </message>
</context>
<context>
    <name>ordano::MelodyWindow</name>
    <message>
        <source>Ordano %1 Melody</source>
        <translation>Ordano %1 Mélodie</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sans test</translation>
    </message>
    <message>
        <source>Delay </source>
        <translation>Écart </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUTES</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do majeur</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUNE</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>Nb de notes</translation>
    </message>
    <message>
        <source>Choose the number of notes from the list first.</source>
        <translation>Choisis d&apos;abord le nombre de notes dans la liste.</translation>
    </message>
    <message>
        <source>Tick at least one note first.</source>
        <translation>Coche d&apos;abord au moins une note.</translation>
    </message>
    <message>
        <source>Tick at least one octave first.</source>
        <translation>Coche d&apos;abord au moins une octave.</translation>
    </message>
    <message>
        <source>Your answer: %1 (%2 of %3)</source>
        <translation>Ta réponse&#xa0;: %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Melodies</source>
        <translation>Mélodies</translation>
    </message>
    <message>
        <source>Random notes</source>
        <translation>Notes au hasard</translation>
    </message>
    <message>
        <source>In a major key</source>
        <translation>Dans une tonalité majeure</translation>
    </message>
    <message>
        <source>In a minor key</source>
        <translation>Dans une tonalité mineure</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>%1 fixe</translation>
    </message>
    <message>
        <source>Random key</source>
        <translation>Tonalité au hasard</translation>
    </message>
    <message>
        <source>Leaps</source>
        <translation>Sauts</translation>
    </message>
    <message>
        <source>Steps only</source>
        <translation>Pas conjoints seuls</translation>
    </message>
    <message>
        <source>Steps and small leaps</source>
        <translation>Pas et petits sauts</translation>
    </message>
    <message>
        <source>Any leap</source>
        <translation>Tout saut</translation>
    </message>
    <message>
        <source>The keys play octave %1; with Shift octave %2, with Ctrl octave %3.</source>
        <translation>Les touches jouent l&apos;octave %1&#xa0;; avec Maj l&apos;octave %2, avec Ctrl l&apos;octave %3.</translation>
    </message>
</context>
<context>
    <name>ordano::Microphone</name>
    <message>
        <source>Microphone: %1</source>
        <translation>Micro&#xa0;: %1</translation>
    </message>
    <message>
        <source>No microphone: %1 is gone</source>
        <translation>Pas de micro&#xa0;: %1 a disparu</translation>
    </message>
    <message>
        <source>No microphone: the sound server went away</source>
        <translation>Pas de micro&#xa0;: le serveur de son a disparu</translation>
    </message>
    <message>
        <source>No microphone: no sound server answered</source>
        <translation>Pas de micro&#xa0;: aucun serveur de son ne répond</translation>
    </message>
    <message>
        <source>No microphone: it cannot be loaded (%1)</source>
        <translation>Pas de micro&#xa0;: impossible de le charger (%1)</translation>
    </message>
    <message>
        <source>No microphone: install libaubio5 to answer with a microphone</source>
        <translation>Pas de micro&#xa0;: installe libaubio5 pour répondre avec un micro</translation>
    </message>
</context>
<context>
    <name>ordano::MidiKeyboard</name>
    <message>
        <source>MIDI in: %1</source>
        <translation>Entrée MIDI&#xa0;: %1</translation>
    </message>
    <message>
        <source>No MIDI in: %1</source>
        <translation>Pas d&apos;entrée MIDI&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ordano::PlayButton</name>
    <message>
        <source>Play %1</source>
        <translation>Jouer %1</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 was written by a newer Ordano</source>
        <translation>%1 a été écrit par un Ordano plus récent</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 right (%5%)</source>
        <translation>%1&#xa0;: %2 %3, %4 justes (%5&#xa0;%)</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>questions</translation>
    </message>
    <message>
        <source>%1 of %2 right (%3%)</source>
        <translation>%1 sur %2 justes (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Progress is not being saved: %1</source>
        <translation>Les progrès ne sont pas enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Progress: waiting to save 1 answer, the file is busy</source>
        <translation>Progrès&#xa0;: 1 réponse attend d&apos;être enregistrée, le fichier est occupé</translation>
    </message>
    <message>
        <source>Progress: waiting to save %1 answers, the file is busy</source>
        <translation>Progrès&#xa0;: %1 réponses attendent d&apos;être enregistrées, le fichier est occupé</translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 n&apos;a pas pu être lu en entier</translation>
    </message>
    <message numerus="yes">
        <source>waiting answers that could not be read: %n; the file was kept as %1</source>
        <translation>
            <numerusform>réponses en attente illisibles&#xa0;: %n&#xa0;; le fichier a été gardé sous %1</numerusform>
            <numerusform>réponses en attente illisibles&#xa0;: %n&#xa0;; le fichier a été gardé sous %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Progress is not being saved: %1 (answers waiting: %n)</source>
        <translation>
            <numerusform>Les progrès ne sont pas enregistrés&#xa0;: %1 (réponses en attente&#xa0;: %n)</numerusform>
            <numerusform>Les progrès ne sont pas enregistrés&#xa0;: %1 (réponses en attente&#xa0;: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <translation>Progrès&#xa0;: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Cette séance</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Demandé</translation>
    </message>
    <message>
        <source>Judged answers</source>
        <translation>Réponses jugées</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Heard as</source>
        <translation>Entendu comme</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Effacer...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Delete every stored answer of every exercise?</source>
        <translation>Effacer toutes les réponses enregistrées de tous les exercices&#xa0;?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Right answers per day, last %1 days</source>
        <translation>Réponses justes par jour, %1 derniers jours</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Non exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Effacé.</translation>
    </message>
    <message>
        <source>Not cleared: %1</source>
        <translation>Non effacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No chart: it cannot be loaded (%1)</source>
        <translation>Pas de graphique&#xa0;: impossible de le charger (%1)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Export de l’historique…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export en cours…</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Effacement…</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>%1 ms off</source>
        <translation>%1 ms d’écart</translation>
    </message>
    <message>
        <source>How far the taps fell from their notes, or a sung note from the one to sing, on average over the last %1 answers</source>
        <translation>L’écart des frappes à leurs notes, ou d’une note chantée à celle à chanter, en moyenne sur les %1 dernières réponses</translation>
    </message>
    <message>
        <source>%1 ct off</source>
        <translation>%1 ct d’écart</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmView</name>
    <message>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>No rhythm yet.</source>
        <translation>Pas encore de rythme.</translation>
    </message>
    <message>
        <source>a tap too many</source>
        <translation>une frappe en trop</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No taps.</source>
        <translation>Aucune frappe.</translation>
    </message>
    <message>
        <source>Taps: %1.</source>
        <translation>Frappes : %1.</translation>
    </message>
    <message>
        <source>extra</source>
        <translation>en trop</translation>
    </message>
    <message>
        <source>One bar of %1 beats: %2.</source>
        <translation>Une mesure à %1 temps : %2.</translation>
    </message>
    <message>
        <source>%1 bars of %2 beats: %3.</source>
        <translation>%1 mesures à %2 temps : %3.</translation>
    </message>
    <message>
        <source>Notes not tapped: %1.</source>
        <translation>Notes non tapées : %1.</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmWindow</name>
    <message>
        <source>Ordano %1 Rhythm</source>
        <translation>Ordano %1 Rythme</translation>
    </message>
    <message>
        <source>Tempo [bpm]</source>
        <translation>Tempo [bpm]</translation>
    </message>
    <message>
        <source>Note values</source>
        <translation>Valeurs de notes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>One bar</source>
        <translation>Une mesure</translation>
    </message>
    <message>
        <source>Two bars</source>
        <translation>Deux mesures</translation>
    </message>
    <message>
        <source>Time signature</source>
        <translation>Chiffrage</translation>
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
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Strict (8 % of a beat)</source>
        <translation>Stricte (8 % d’un temps)</translation>
    </message>
    <message>
        <source>Normal (12 % of a beat)</source>
        <translation>Normale (12 % d’un temps)</translation>
    </message>
    <message>
        <source>Lenient (18 % of a beat)</source>
        <translation>Indulgente (18 % d’un temps)</translation>
    </message>
    <message>
        <source>Ta&amp;p here</source>
        <translation>&amp;Taper ici</translation>
    </message>
    <message>
        <source>Tap the rhythm back here, or on Space, a letter key or a MIDI key</source>
        <translation>Tape le rythme ici, ou sur Espace, une touche de lettre ou une touche MIDI</translation>
    </message>
    <message>
        <source>Tick at least one note value of one beat (all but the dotted quarter).</source>
        <translation>Coche au moins une valeur d’un temps (toutes sauf la noire pointée).</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>une note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>%1 in time</source>
        <translation>%1 à temps</translation>
    </message>
    <message>
        <source>%1 early</source>
        <translation>%1 en avance</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 en retard</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 manquée(s)</translation>
    </message>
    <message>
        <source>%1 taps too many</source>
        <comment>the student tapped where no note was</comment>
        <translation>%1 frappe(s) en trop</translation>
    </message>
</context>
<context>
    <name>ordano::ScalesWindow</name>
    <message>
        <source>Scales</source>
        <translation>Gammes</translation>
    </message>
    <message>
        <source>&amp;Stop noise!</source>
        <translation>&amp;Silence&#xa0;!</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Écart [ms]</translation>
    </message>
    <message>
        <source>Scales and Modes</source>
        <translation>Gammes et modes</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Toutes  gammes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Principales</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Tous les modes</translation>
    </message>
    <message>
        <source>Tick at least one scale first.</source>
        <translation>Coche d&apos;abord au moins une gamme.</translation>
    </message>
</context>
<context>
    <name>ordano::SettingsWindow</name>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>le fichier de réglages %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Volume (0-127)</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Sound font</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Essai du son</translation>
    </message>
    <message>
        <source>Sound fonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (indisponible)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>In use now, but not kept for the next start: %1</source>
        <translation>Utilisé maintenant, mais pas conservé pour le prochain démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the pan slider&apos;s left end</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <comment>the pan slider&apos;s right end</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <source>Monitor: %1</source>
        <comment>what a sound output plays, offered as a microphone</comment>
        <translation>Moniteur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ordano::SingWindow</name>
    <message>
        <source>Ordano %1 Sing it back</source>
        <translation>Ordano %1 Chanter</translation>
    </message>
    <message>
        <source>Note time [ms]</source>
        <translation>Durée de la note [ms]</translation>
    </message>
    <message>
        <source>What to sing</source>
        <translation>Quoi chanter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Above the note</source>
        <translation>Au-dessus de la note</translation>
    </message>
    <message>
        <source>Below the note</source>
        <translation>Au-dessous de la note</translation>
    </message>
    <message>
        <source>Above or below</source>
        <translation>Au-dessus ou au-dessous</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Tessiture</translation>
    </message>
    <message>
        <source>Low voice (F2-D4)</source>
        <translation>Voix grave (F2-D4)</translation>
    </message>
    <message>
        <source>Middle voice (C3-A4)</source>
        <translation>Voix moyenne (C3-A4)</translation>
    </message>
    <message>
        <source>High voice (G3-E5)</source>
        <translation>Voix aiguë (G3-E5)</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>De - à</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>50 cents either side</source>
        <translation>50 cents de chaque côté</translation>
    </message>
    <message>
        <source>35 cents either side</source>
        <translation>35 cents de chaque côté</translation>
    </message>
    <message>
        <source>20 cents either side</source>
        <translation>20 cents de chaque côté</translation>
    </message>
    <message>
        <source>Choose a microphone first: Options, then Microphone.</source>
        <translation>Choisis d’abord un micro : Options, puis Micro.</translation>
    </message>
    <message>
        <source>Tick at least one interval to sing first.</source>
        <translation>Coche d’abord au moins un intervalle à chanter.</translation>
    </message>
    <message>
        <source>The range is too narrow for the intervals ticked.</source>
        <translation>La tessiture est trop étroite pour les intervalles cochés.</translation>
    </message>
    <message>
        <source>Sing the note itself</source>
        <translation>Chante la note elle-même</translation>
    </message>
    <message>
        <source>Sing: %1 above</source>
        <translation>Chante : %1 au-dessus</translation>
    </message>
    <message>
        <source>Sing: %1 below</source>
        <translation>Chante : %1 au-dessous</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>sung %1 cents off</source>
        <translation>chantée à %1 cents</translation>
    </message>
    <message>
        <source>%1, %2 cents off</source>
        <translation>%1, à %2 cents</translation>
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
        <translation>par les développeurs d&apos;Ordano</translation>
    </message>
    <message>
        <source>Hit a button !</source>
        <translation>Appuie sur une touche&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ordano::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Portée</translation>
    </message>
</context>
</TS>
